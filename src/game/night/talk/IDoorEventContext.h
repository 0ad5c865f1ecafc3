#pragma once

#include <string>

namespace afterhours {

class NightGameDialogueCanvas;
class Picture;

// What the nodes of a talk may ask of whoever is talking.
class IDoorEventContext {
public:
    // Puts the picture into the image that the context has registered under the key.
    virtual void SetImage(const std::string& key, Picture* picture) = 0;
    virtual NightGameDialogueCanvas* ActiveDialogueCanvas() const = 0;

protected:
    ~IDoorEventContext() = default;
};

}  // namespace afterhours
