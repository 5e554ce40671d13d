#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace kelvarra {

/// What a finished rewarded video grants.
class AdReward : public Asset {
public:
    virtual void getReward() const = 0;
};

/// A video watched for it grants nothing more.
class ResetSkills : public AdReward {
public:
    void getReward() const override {}
};

/// Takes energy from the wallet when an energy control says so.
class GetEnergy : public Component {
public:
    /// Never more than the wallet holds, and never refused.
    void GetReward() const;

    static void Describe(Schema<GetEnergy>& type);
};

}  // namespace kelvarra
