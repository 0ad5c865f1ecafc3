#include "engine/ui/PostPass.h"

#include "engine/render/DrawList.h"

namespace afterhours {

void PostPass::Draw(DrawList& list, const Affine& /*toWorld*/, const Rect& /*rect*/, Color /*shown*/) const {
    if (material) list.AddPostPass(*material);
}

}  // namespace afterhours
