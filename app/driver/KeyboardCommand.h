#pragma once
// The driver's "keyboard TEXT", "keyboard done" and "keyboard cancel": the player typing on the open
// on-screen keyboard, confirming it, or closing it without confirming.
namespace app {
class Driver;
void AddKeyboardCommand(Driver& driver);
} // namespace app
