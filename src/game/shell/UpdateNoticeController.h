#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Lets the update notice's button close it.
class UpdateNoticeController final : public Component {
public:
    void Describe(Fields& fields) override;

    static void Close();
};

}  // namespace afterhours
