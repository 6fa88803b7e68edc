#pragma once

/// Replaces the engine's running scene by number. The running game keeps its one scene and switches views in it
/// (`MGF_App::jumpView`); this is for a host that works scene by scene.
class SceneManager
{
public:
    /// The scene of the level map.
    static constexpr int kMapScene = 4;
    /// The empty scene of `LoginScene`.
    static constexpr int kLoginScene = 3;

    static SceneManager* getInstance();

    /// Any other number changes nothing.
    void SetCurrentScene(int scene);

private:
    SceneManager() = default;
};
