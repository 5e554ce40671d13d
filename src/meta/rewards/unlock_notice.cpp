/*
 * Queues pop-ups for unlocks and for skills, both with the same duration constant.
 */
#include "meta/rewards/unlock_notice.h"

#include "engine/ui/popup.h"
#include "engine/ui/terms.h"

namespace kelvarra {

namespace {

constexpr float kNoticeSeconds = 3.3f;

}  // namespace

void AnnounceUnlock(const std::string& nameTerm, Sprite icon) {
    Popup::Enqueue("CharacterNotification", {nameTerm, "UNLOCKED!", icon, kNoticeSeconds});
}

void AnnounceSkill(const std::string& name, Sprite icon) {
    // Accepts a term or plain text: only a term goes through Translate, and other names are shown
    // as given.
    const std::string title = IsTerm(name) ? Translate(name) : name;
    Popup::Enqueue("SkillNotification", {title, Translate("Skill unlocked!"), icon, kNoticeSeconds});
}

}  // namespace kelvarra
