/*
 * Templates show copies of themselves instead of being shown. A start takes an inactive copy from
 * the pool, sets it up and activates it, which runs OnEnable to reset the scale and start the
 * timer. Deactivating a copy, as StopEffect does, is what frees it for a later start.
 */
#include "levels/effects/effect.h"

#include "core/util/helper.h"
#include "engine/animation/tween.h"
#include "engine/data/resources.h"
#include "engine/data/schema.h"
#include "levels/effects/object_pooler.h"
#include "levels/level_manager.h"

namespace kelvarra {
namespace {

constexpr float kShrinkSeconds = 0.15f;

}  // namespace

KV_REGISTER(Effect, Component);

void Effect::Describe(Schema<Effect>& type) {
    type.Field("displayDuration", &Effect::displayDuration).AtLeast(0);
    type.Field("cgName", &Effect::cgName);
    type.Operation("StopEffect", &Effect::StopEffect);
}

Ref<ObjectPooler> Effect::GetPool(SceneObject& parent) {
    if (pool) return pool;
    // Templates that share a key share the pool of whichever asked first, so the path keeps
    // unnamed ones apart.
    if (cgName.empty()) cgName = Resources::PathOf(Object());
    return pool = ObjectPooler::CreatePool(Object(), cgName, parent, true);
}

Ref<Effect> Effect::TakeAnyCopy(SceneObject* poolParent) {
    if (!poolParent && LevelManager::Instance) poolParent = &LevelManager::Instance->Object();
    if (!poolParent || !GetPool(*poolParent)) return nullptr;
    const Ref<SceneObject> object = pool->GetPooledObject();
    if (!object) return nullptr;

    // A new copy has been enabled with the template's values, and an old one may have been lent to another parent.
    object->SetActive(false);
    object->SetParent(pool->poolParent.Get(), false);
    Effect& copy = object->Get<Effect>();
    // If the copy is itself started, it draws on the same pool.
    copy.pool = pool;
    return copy;
}

void Effect::ShowAt(Vec2 position) {
    Object().SetPosition(position);
    Object().SetActive(true);
}

void Effect::OnEnable() {
    // HideOnTime ends at scale 0, so a reused copy would stay invisible without this.
    Object().SetLocalScale(_defaultScale);
    if (displayDuration != 0) StartRoutine(HideOnTime());
}

Routine Effect::HideOnTime() {
    co_await Helper::GetWait(displayDuration);
    Tween::Scale(*this, 0, kShrinkSeconds).WhileEnabled(*this).Then(this, &Effect::StopEffect);
}

}  // namespace kelvarra
