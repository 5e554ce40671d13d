/*
 * Registers the rewarded-video assets and implements the energy control's operation, which takes a
 * fixed ten energy from the wallet through CurrencyManager, booked as "get_energy".
 */
#include "meta/rewards/ad_reward.h"

#include "core/wallet/currency_manager.h"
#include "engine/data/schema.h"

namespace kelvarra {
namespace {

constexpr int kEnergyTaken = 10;

}  // namespace

KV_REGISTER(AdReward, Asset);
KV_REGISTER(ResetSkills, AdReward);
KV_REGISTER(GetEnergy, Component);

void GetEnergy::Describe(Schema<GetEnergy>& type) {
    type.Operation("GetReward", &GetEnergy::GetReward);
}

void GetEnergy::GetReward() const {
    CurrencyManager::UseCurrency(kEnergyTaken, CurrencyType::Energy, "get_energy");
}

}  // namespace kelvarra
