#pragma once
// Keys the game may hear. Escape and Backspace both reach the game as
// themselves; the game treats either as the back key.

namespace engine {

enum class KeyCode { Unknown, Escape, Backspace, Back, Enter, Space, Left, Right, Up, Down, Menu };

}  // namespace engine
