#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace afterhours {

class Button;
class EmbeddedGameConsole;

// The button that opens the console. Only a player with the one configured nickname gets to see it.
class EmbeddedGameConsoleUI final : public Component, public Singleton<EmbeddedGameConsoleUI> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    void RefreshConsoleButton(std::string_view nickname);
    void OpenConsole();

private:
    bool Reveals(std::string_view nickname) const;

    std::string consoleNickname;  // The environment variable AFTERHOURS_CONSOLE_NICKNAME overrides it.
    Ref<Button> openConsoleButton;
    Ref<EmbeddedGameConsole> embeddedGameConsole;
};

}  // namespace afterhours
