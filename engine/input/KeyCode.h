#pragma once
// Keys the game may hear. Escape and Backspace both reach the game as
// themselves; the game treats either as the back key.

namespace engine {

enum class KeyCode { Unknown, Escape, Backspace, Back, Enter, Space, Left, Right, Up, Down, Menu };

// The back key as the game hears it: a phone's back, or Escape or Backspace on a keyboard.
constexpr bool isBackKey(KeyCode key) {
    return key == KeyCode::Escape || key == KeyCode::Backspace || key == KeyCode::Back;
}

}  // namespace engine
