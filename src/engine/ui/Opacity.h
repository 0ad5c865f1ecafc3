#pragma once

#include "engine/ui/CanvasGroup.h"

namespace afterhours {

// For a picture that is only looked at: whatever its opacity, it takes no input afterwards. Nothing happens for none.
inline void SetOpacity(ObjectOf picture, float alpha) {
    if (!picture) return;
    CanvasGroup& group = picture->GetOrAdd<CanvasGroup>();
    group.SetShown(false);
    group.alpha = alpha;
}

}  // namespace afterhours
