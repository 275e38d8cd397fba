#pragma once
// A set of game objects loaded and unloaded together, addressed by build index.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"

namespace engine {

class Scene {
public:
    static constexpr int PERSISTENT_INDEX = -1;

    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    // Objects of a scene become active (Awake/OnEnable) only once the scene is activated.
    bool activated() const { return activated_; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    GameObject* Find(const std::string& name) const;

private:
    friend class Engine;
    friend class GameObject;
    void Activate();
    std::unique_ptr<GameObject> Release(GameObject* go);

    int buildIndex_;
    std::string name_;
    bool activated_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
