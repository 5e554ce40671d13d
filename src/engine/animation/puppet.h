#pragma once

#include <span>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class SpriteMesh;
struct Drawing;

/// A cast as found around one object, ready to be posed: `Mix` the clips of a layer, `EndLayer`, and at last `Show`.
///
/// A channel is written only when its animated value changes, and goes back to rest when no clip moves it any more.
/// Whatever else writes the channel thereby gives it a new resting value.
class Puppet {
public:
    /// Throws a `DataError` for what it cannot find, unless that is optional. `cast` must outlive it.
    Puppet(const Cast& cast, SceneObject& root);
    Puppet(const Puppet&) = delete;
    Puppet& operator=(const Puppet&) = delete;

    /// All that it moves is a drawing which is out of sight.
    bool IsUnseen() const;
    /// Makes the next pose write every channel, changed or not.
    void Invalidate();

    void Mix(const AnimationClip& clip, double played, float weight);
    void EndLayer();
    void Show();

    void Call(std::span<const size_t> calls) const;

private:
    /// Differs from every value, itself included.
    static constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();

    enum class Kind : uint8_t { Missing, Field, PositionX, PositionY, Rotation, ScaleX, ScaleY, Depth, Active };

    struct Slot {
        float Read() const;
        void Write(float number) const;

        Kind kind = Kind::Missing;
        bool isMixed = false;
        float rest = 0;
        /// What the channel held after the last pose, and what that pose wanted it to hold.
        float left = kUnknown;
        float shown = kUnknown;
        /// In double, so that a full weight gives exactly the key's value.
        double value = 0;
        double layerChange = 0;
        Lifetime::Watch owner;
        SceneObject* object = nullptr;
        float* field = nullptr;
    };

    void FindChannels();
    Slot FindChannel(const Cast::Channel& channel);
    SceneObject* FindObject(const Cast::Channel& channel) const;
    Slot FindField(SceneObject& object, std::string_view name);
    /// A mesh that was given another drawing has other channels.
    void FollowDrawing();
    void BeginMixing(Slot& slot);

    const Cast* cast_;
    SceneObject* root_;
    Ref<SpriteMesh> mesh_;
    const Drawing* drawing_ = nullptr;
    bool movesOnlyMesh_ = true;
    std::vector<Slot> slots_;
    /// The slots of this pose and of the last one.
    std::vector<Slot*> mixed_;
    std::vector<Slot*> mixedBefore_;
    std::vector<std::vector<Binding>> calls_;
};

}  // namespace kelvarra
