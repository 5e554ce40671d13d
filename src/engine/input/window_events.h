#pragma once

namespace kelvarra {

class Window;

/// Feeds what has happened in the window to `Input`, and raises `Engine::OnSuspend` when the game is sent to the
/// background. Returns false once the player has closed it.
bool PumpWindowEvents(const Window& window);

}  // namespace kelvarra
