#pragma once

namespace kelvarra {

/// How a change is spread over its time. `In` starts gently, `Out` ends gently; `Hold` jumps at the very end.
enum class Ease {
    Linear,
    Hold,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};

/// How much of a change is done after the fraction `t` of its time: exactly 0 up to 0, and exactly 1 from 1 on.
float ApplyEase(Ease ease, float t);

}  // namespace kelvarra
