/*
 * Redraws a line through a list of objects at a fixed interval while enabled. Disabling stops the
 * routine, so enabling again does not leave two running.
 */
#include "levels/triggers/line_connector.h"

#include "engine/data/schema.h"
#include "engine/graphics/lines/line_renderer.h"

namespace kelvarra {

KV_REGISTER(LineConnector, Component);

void LineConnector::Describe(Schema<LineConnector>& type) {
    type.Field("line", &LineConnector::line).Required();
    type.Field("transforms", &LineConnector::transforms);
    type.Field("updateRate", &LineConnector::updateRate).AtLeast(0);
}

Routine LineConnector::Follow() {
    // Ends for good once the line has gone. At 0.05 seconds a round, the points are renewed about
    // 20 times a second.
    while (line) {
        std::vector<Vec2> points;
        for (const Ref<SceneObject>& object : transforms) {
            if (object) points.push_back(object->DrawnPosition());
        }
        line->SetPoints(std::move(points));
        co_await Wait(updateRate);
    }
}

}  // namespace kelvarra
