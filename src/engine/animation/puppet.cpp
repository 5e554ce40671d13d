/*
 * Binds the channels of a cast to component fields and transform parts around one root object, and
 * poses them from weighted clips. `Mix` gathers changes per slot, `EndLayer` folds them into the
 * slot's value so that the next layer builds on it, and `Show` writes what differs from the last
 * pose. Between poses a slot remembers its resting value, what it was left holding and what it was
 * meant to show. The lists of mixed slots hold pointers into `slots_`, which therefore keeps the
 * size it gets in the constructor.
 */
#include "engine/animation/puppet.h"

#include "engine/data/codec.h"
#include "engine/graphics/sprite_mesh.h"

namespace kelvarra {
namespace {

const Drawing* DrawingOf(const Ref<SpriteMesh>& mesh) {
    return mesh && mesh->sprite ? mesh->sprite.SourceDrawing() : nullptr;
}

}  // namespace

float Puppet::Slot::Read() const {
    switch (kind) {
        case Kind::Field: return *field;
        case Kind::PositionX: return object->LocalPosition().x;
        case Kind::PositionY: return object->LocalPosition().y;
        case Kind::Rotation: return object->LocalRotation();
        case Kind::ScaleX: return object->LocalScale().x;
        case Kind::ScaleY: return object->LocalScale().y;
        case Kind::Depth: return object->LocalDepth();
        case Kind::Active: return object->IsActiveSelf();
        case Kind::Missing: return 0;
    }
}

void Puppet::Slot::Write(float number) const {
    switch (kind) {
        case Kind::Field: *field = number; return;
        case Kind::PositionX: return object->SetLocalPosition({number, object->LocalPosition().y});
        case Kind::PositionY: return object->SetLocalPosition({object->LocalPosition().x, number});
        case Kind::Rotation: return object->SetLocalRotation(number);
        case Kind::ScaleX: return object->SetLocalScale({number, object->LocalScale().y});
        case Kind::ScaleY: return object->SetLocalScale({object->LocalScale().x, number});
        case Kind::Depth: return object->SetLocalDepth(number);
        case Kind::Active: return object->SetActive(number != 0);
        case Kind::Missing: return;
    }
}

Puppet::Puppet(const Cast& cast, SceneObject& root)
    : cast_(&cast), root_(&root), mesh_(root.FindInChildren<SpriteMesh>()), slots_(cast.channels.size()) {
    FindChannels();
    Reader reader(&root);
    // Kept in the order of `cast.calls`, because `Call` looks them up by index.
    for (const Node& bindings : cast.calls) calls_.push_back(ReadBindings(bindings, {}, reader));
}

void Puppet::FindChannels() {
    drawing_ = DrawingOf(mesh_);
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Cast::Channel& channel = cast_->channels[i];
        // On a change of drawing, the objects that were found stay and so do the channels that have not moved.
        if (slots_[i].object) continue;
        const Slot found = FindChannel(channel);
        if (found.kind == Kind::Missing && !channel.optional)
            channel.source.Reject("a part of a transform, `active`, or a channel of a component");
        // The same field was found again, so the slot keeps its resting value and its memory of
        // the last pose.
        if (found.field && found.field == slots_[i].field) continue;
        // The new slot forgets the old channel, so a channel that was posed gets its resting value
        // back first. NaN in `left` means that no pose has reached it yet.
        if (slots_[i].owner.IsAlive() && !std::isnan(slots_[i].left)) slots_[i].Write(slots_[i].rest);
        slots_[i] = found;
    }
}

Puppet::Slot Puppet::FindChannel(const Cast::Channel& channel) {
    constexpr std::pair<std::string_view, Kind> kOfObject[] = {
        {"position.x", Kind::PositionX}, {"position.y", Kind::PositionY}, {"rotation", Kind::Rotation},
        {"scale.x", Kind::ScaleX},       {"scale.y", Kind::ScaleY},       {"depth", Kind::Depth},
        {"active", Kind::Active}};

    SceneObject* object = FindObject(channel);
    if (!object) return {};
    for (const auto& [name, kind] : kOfObject) {
        if (channel.name != name) continue;
        movesOnlyMesh_ = false;
        return {.kind = kind, .owner = object->WatchExistence(), .object = object};
    }
    const Slot slot = FindField(*object, channel.name);
    // A name that the root itself lacks is also tried on the mesh's object, so the mesh's channels
    // need no path.
    return slot.field || object != root_ || !mesh_ ? slot : FindField(mesh_->Object(), channel.name);
}

SceneObject* Puppet::FindObject(const Cast::Channel& channel) const {
    if (channel.objectPath.empty()) return root_;
    SceneObject* descendant = root_->FindChild(channel.objectPath).Get();
    if (descendant || channel.optional) return descendant;
    return Reader(root_).Read<Ref<SceneObject>>(channel.source.WithText(channel.objectPath)).Get();
}

Puppet::Slot Puppet::FindField(SceneObject& object, std::string_view name) {
    // If "Glow" names a type, "Glow.size" looks for "size" on components of that type alone.
    // Otherwise the whole name, dot included, is tried on each component in turn, and the first
    // match wins.
    const size_t dot = name.find('.');
    const TypeInfo* kind = dot == name.npos ? nullptr : TypeInfo::Named(name.substr(0, dot));
    if (kind) name.remove_prefix(dot + 1);
    for (const auto& component : object.Components()) {
        float* field = !kind || component->Type().IsA(*kind) ? component->FindChannel(name) : nullptr;
        if (!field) continue;
        // Nothing sets this back to true, so one channel outside the mesh keeps `IsUnseen` false
        // from then on.
        if (component.get() != mesh_.Get()) movesOnlyMesh_ = false;
        return {.kind = Kind::Field, .owner = component->WatchExistence(), .field = field};
    }
    return {};
}

void Puppet::FollowDrawing() {
    if (mesh_ && DrawingOf(mesh_) != drawing_) FindChannels();
}

bool Puppet::IsUnseen() const {
    return movesOnlyMesh_ && mesh_ && !mesh_->IsVisible();
}

void Puppet::Invalidate() {
    for (Slot& slot : slots_) slot.shown = kUnknown;
}

void Puppet::BeginMixing(Slot& slot) {
    // A channel that no longer holds what the last pose left was written by something else, and
    // that becomes its rest. With a rest of 0 and a pose that left 5, finding 8 makes the rest 8.
    // At first `left` is NaN, which equals nothing, so the held value is taken.
    if (const float held = slot.Read(); held != slot.left) slot.rest = held;
    slot.value = slot.rest;
    slot.isMixed = true;
    mixed_.push_back(&slot);
}

void Puppet::Mix(const AnimationClip& clip, double played, float weight) {
    // Only before the first mix of a pose, since finding the channels again may replace slots and
    // lose what they have gathered.
    if (mixed_.empty()) FollowDrawing();
    const float time = clip.TimeAfter(played);
    for (const Curve& curve : clip.curves) {
        Slot& slot = slots_[curve.channel];
        if (!slot.owner.IsAlive()) continue;
        if (!slot.isMixed) BeginMixing(slot);
        const double keyed = curve.ValueAt(time);
        // Each blend becomes a change that the weight can scale. With a value of 2, a key of 3 and
        // a weight of 0.5, `Set` adds 0.5, `Add` adds 1.5 and the remaining blend adds 2. All
        // clips of a layer measure from the same value, as it stays put until `EndLayer`.
        const double change = curve.blend == Curve::Blend::Set   ? keyed - slot.value
                              : curve.blend == Curve::Blend::Add ? keyed
                                                                 : slot.value * (keyed - 1);
        slot.layerChange += change * weight;
    }
}

void Puppet::EndLayer() {
    for (Slot* slot : mixed_) slot->value += std::exchange(slot->layerChange, 0);
}

void Puppet::Show() {
    const size_t animated = mixed_.size();
    for (Slot* released : mixedBefore_) {
        // Slots that only the last pose moved join the list behind the animated ones, with their
        // rest as the value to show.
        if (!released->isMixed && released->owner.IsAlive()) BeginMixing(*released);
    }
    // Activation runs game code, which may pose this puppet again, so it comes when all else is done.
    std::vector<std::pair<const Slot*, float>> activations;
    for (Slot* slot : mixed_) {
        slot->isMixed = false;
        const bool isFlag = slot->kind == Kind::Active;
        const auto value = static_cast<float>(isFlag ? std::round(slot->value) : slot->value);
        // An unchanged value is not written, so a write from outside stands until the animation
        // moves on. `left` then takes what is held now, or the next pose would count that same
        // write as a new one.
        if (std::exchange(slot->shown, value) == value) {
            slot->left = slot->Read();
            continue;
        }
        slot->left = value;
        if (isFlag) {
            activations.emplace_back(slot, value);
        } else {
            slot->Write(value);
        }
    }
    // Others may write these channels while no clip moves them, so the next pose to take them up
    // must write even an equal value.
    for (Slot* released : std::span(mixed_).subspan(animated)) released->shown = kUnknown;
    mixed_.resize(animated);
    std::swap(mixed_, mixedBefore_);
    mixed_.clear();
    for (const auto& [slot, value] : activations) {
        // An earlier activation may have posed this puppet again, and then an outdated flag is
        // dropped. NaN lets through the released slots from above, which still have to return to
        // rest.
        if (slot->shown == value || std::isnan(slot->shown)) slot->Write(value);
    }
}

void Puppet::Call(std::span<const size_t> calls) const {
    for (const size_t index : calls) {
        for (const Binding& binding : calls_[index]) binding.Call();
    }
}

}  // namespace kelvarra
