#pragma once
// A small modal dialog over whatever screen holds it: a dimmed backdrop that takes every touch, a
// panel with a title, an optional line of text (an address, a question) and one or two buttons.
// Hidden until shown; a button may close it after its action.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PicturesOnDemand;

class MessageDialog : public engine::Component {
public:
    void Show();
    void Hide();
    bool IsShowing() const;

    engine::Text* message = nullptr;  // the line under the title (may be empty)
};

struct DialogButton {
    std::string name;               // the element name
    std::string label;              // the words on it
    std::function<void()> onClick;  // may be empty
    bool secondary = false;         // the way back (No): the quieter look
    bool closes = false;            // hides the dialog after its action
};

// The dialog as a full-screen child of `parent` named `name` (the element name), hidden. With
// `panelLater`, its panel's picture loads only when that is asked for.
MessageDialog* BuildMessageDialog(engine::GameObject* parent, const std::string& name,
                                  const std::string& title, const std::string& message,
                                  std::vector<DialogButton> buttons, PicturesOnDemand* panelLater = nullptr);

}  // namespace game
