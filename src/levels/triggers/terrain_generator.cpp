/*
 * Replaces the terrain's points at start with a random outline, built by adding up the steps that
 * Step returns.
 */
#include "levels/triggers/terrain_generator.h"

#include "engine/data/schema.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/random.h"

namespace kelvarra {

KV_REGISTER(TerrainGenerator, Component);

void TerrainGenerator::Describe(Schema<TerrainGenerator>& type) {
    type.Field("vertCount", &TerrainGenerator::vertCount).AtLeast(3);
    type.Field("vertSpacing", &TerrainGenerator::vertSpacing).Above(0);
    type.Field("heightVariance", &TerrainGenerator::heightVariance).AtLeast(0);
}

void TerrainGenerator::Validate() const {
    Expect(static_cast<bool>(Find<Terrain>()), "a Terrain on the same object");
}

void TerrainGenerator::OnStart() {
    Terrain& terrain = Get<Terrain>();
    terrain.points.clear();
    Vec2 point(0);
    for (int i = 0; i < vertCount; ++i) {
        // Added before the point is stored, so the outline starts one step away from the origin.
        point += Step(i);
        terrain.points.push_back({point});
    }
    terrain.Rebuild();
}

Vec2 TerrainGenerator::Step(int index) const {
    // With 9 points, third is 3: indices 0 to 3 step right, 4 to 6 step down and 7 to 8 step back
    // left. The stray is not negative, so the level runs drift towards larger y and the downward
    // one to the right.
    const int third = vertCount / 3;
    const float stray = Random::Game().Float(0, heightVariance);
    if (index <= third) return {vertSpacing, stray};
    if (index > 2 * third) return {-vertSpacing, stray};
    return {stray, -vertSpacing};
}

}  // namespace kelvarra
