#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_info.h"
#include "engine/math/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

namespace kelvarra {

class Component;

/// Why an object's place in the world changed.
enum class PoseChange { Written, Simulated, Reparented };

/// A departure from an object's local pose that is only drawn: the game and the physics never see it.
struct Nudge {
    Vec2 position{0};
    float rotation = 0;
    /// Added to the size, so that a positive one enlarges a mirrored object too.
    Vec2 scale{0};

    Nudge operator+(const Nudge& other) const {
        return {position + other.position, rotation + other.rotation, scale + other.scale};
    }
    bool operator==(const Nudge&) const = default;
};

/// A named node of the scene tree, with a transform and components.
class SceneObject final : public Referable {
public:
    ~SceneObject() override;

    /// A new, empty object under `parent`, or at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A copy of this tree with its described fields, references within it leading to the copies. An active copy has
    /// woken and been enabled by the time this returns. It keeps the original's local pose unless given a world pose.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(Vec2 position, float rotation = 0, SceneObject* parent = nullptr) const;

    /// Callbacks stop at once; the object and its descendants go at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    /// Moves the object out of the scene, so that it outlives it.
    void KeepAcrossScenes();
    bool IsTemplate() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string Path() const override;
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer);

    /// Active itself and under active parents only.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    void SetActive(bool active);

    /// Null at the top of the scene.
    SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    SceneObject& Root();
    /// Keeps the world pose unless `keepWorldPose` is false, which keeps the local one.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    bool IsWithin(const SceneObject& ancestor) const;
    /// Changes as objects are added or reparented: loop by index, or over a copy, where that can happen.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    /// The least deep descendant of that name; `a/b` is the `b` below that `a`.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// Interface elements are drawn and laid out in the order of their siblings.
    void SetSiblingIndex(size_t index);
    void DestroyChildren();

    /// Calls `visit` for this object and then its descendants, active or not.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit);
    }

    // Components. Searches find kinds derived from `T` too, and include inactive objects.

    /// The new component has woken by the time this returns, if the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    template <class T>
    Ref<T> Find() const {
        return static_cast<T*>(Find(TypeOf<T>()));
    }
    /// As `Find`, for a component that must be there.
    template <class T>
    T& Get() const {
        return *Find<T>();
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> FindInParents() const {
        return static_cast<T*>(FindInParents(TypeOf<T>()));
    }
    /// On this object or its descendants, in tree order.
    template <class T>
    Ref<T> FindInChildren() const {
        return static_cast<T*>(FindInChildren(TypeOf<T>()));
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren() const {
        std::vector<Component*> found;
        CollectInChildren(TypeOf<T>(), found);
        std::vector<Ref<T>> all;
        all.reserve(found.size());
        for (Component* component : found) all.emplace_back(static_cast<T*>(component));
        return all;
    }
    Component* Find(const TypeInfo& type) const;
    Component* FindInParents(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Delivers a callback to every component here that is running: `Notify(&Component::OnTriggerEnter, collider)`.
    template <class... Parameters, class... Arguments>
    void Notify(void (Component::*callback)(Parameters...), Arguments&&... arguments);

    // The transform. Setting a position or rotation is a teleport: it is drawn there at once.

    Vec2 LocalPosition() const { return localPosition_; }
    float LocalRotation() const { return localRotation_; }
    Vec2 LocalScale() const { return localScale_; }
    float LocalDepth() const { return localDepth_; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    void SetLocalDepth(float depth);
    /// Where layout puts the origin from which the local position counts, in the parent's space.
    void SetLayoutOrigin(Vec2 origin);

    const Affine& Matrix() const { return Placed().matrix; }
    Vec2 Position() const { return Matrix().origin; }
    float Rotation() const { return Placed().rotation; }
    Vec2 Scale() const { return Placed().scale; }
    /// Distance behind the play plane; it only changes how the object is drawn.
    float Depth() const { return Placed().depth; }
    /// The axes follow the rotation alone: mirroring by a negative scale does not turn them.
    Vec2 Right() const { return DirectionOf(Rotation()); }
    Vec2 Up() const { return Perpendicular(Right()); }
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    /// A move made in a physics step that is drawn spread over the frames until the next one.
    void GlideTo(Vec2 position, float rotation, PoseChange cause = PoseChange::Written);
    void GlideTo(Vec2 position) { GlideTo(position, Rotation()); }
    /// Where the object is shown in this frame, which trails `Matrix` by up to one physics step and includes nudges.
    Affine DrawnMatrix() const;
    Vec2 DrawnPosition() const { return DrawnMatrix().origin; }
    const Nudge& GetNudge() const { return nudge_; }
    void SetNudge(const Nudge& nudge);

    static void Describe(Schema<SceneObject>& type);

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Reader;
    friend class Scenes;
    friend class World;

    struct Placement {
        Affine matrix;
        Affine nudgedMatrix;
        Vec2 scale{1};
        float rotation = 0;
        float depth = 0;
        bool isNudged = false;
    };

    /// How far back the object was before it glided, and in which physics step it did.
    struct Glide {
        Vec2 offset{0};
        float turn = 0;
        uint64_t step = UINT64_MAX;
    };

    explicit SceneObject(std::string name);

    // These two wake nothing; `RefreshActivity` does that once a tree is complete.
    SceneObject& AppendChild(std::string name);
    Component& AppendComponent(const TypeInfo& type);

    Component& Add(const TypeInfo& type);
    Component* FindInChildren(const TypeInfo& type) const;
    void CollectInChildren(const TypeInfo& type, std::vector<Component*>& found) const;
    SceneObject& CopyInto(SceneObject* parent) const;
    SceneObject& CopyTree(SceneObject& parent, CopyMap& copies) const;
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void RefreshFlags(std::vector<Component*>& changed);
    static void Announce(const std::vector<Component*>& changed);

    const Placement& Placed() const {
        if (placementStale_) Place();
        return placement_;
    }
    void Place() const;
    void StorePosition(Vec2 position);
    void StoreRotation(float degrees);
    void PoseChanged(PoseChange cause);

    std::string name_;
    std::string tag_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> poseWatchers_;

    Vec2 localPosition_{0};
    Vec2 localScale_{1};
    Vec2 layoutOrigin_{0};
    float localRotation_ = 0;
    float localDepth_ = 0;
    Glide glide_;
    Nudge nudge_;
    mutable Placement placement_;
    mutable bool placementStale_ = true;

    Layer layer_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool destroyedSelf_ = false;
    bool destroyed_ = false;
};

}  // namespace kelvarra
