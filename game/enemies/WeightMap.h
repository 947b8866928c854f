#pragma once
// The enemies' weight map: open and blocked cells of the level grid as seen by one tank,
// and a wavefront of step counts spread from the target's anchor until it reaches the
// tank's own anchor. Values: -2 blocked, -1 open and not reached, 0 the target, k >= 1
// reached in step k.

#include "game/world/Grid.h"

namespace game {

class WeightMap {
public:
    // The weights before the wavefront: -1 where a tank of anchor (startX, startY) may go,
    // -2 elsewhere, the target's anchor 0 and the rest of its footprint open. A target in
    // row 0 is moved to row 1 (the footprint needs the row below); `targetY` says where.
    static Grid Initial(const Grid& level, int startX, int startY, int targetX, int& targetY);
    // The same into `weights`, whose storage is kept when it has the level's size: a tank
    // builds a map every few cells it drives.
    static void Initial(Grid& weights, const Grid& level, int startX, int startY, int targetX,
                        int& targetY);

    // Spreads the wavefront over `weights` exactly as sweeping the whole grid once per
    // step would, but visits only the cells of the current step, so that a target the
    // tank cannot reach costs no more than one that it can.
    static void Spread(Grid& weights, int startX, int startY);
    // The same over weights as Initial leaves them, with the target's anchor (targetX,
    // targetY as Initial moved it) their only 0: the wavefront begins there without a look
    // through every cell for others.
    static void SpreadFromTarget(Grid& weights, int startX, int startY, int targetX, int targetY);

private:
    // The spread from the cells of step 0 in the kept frontier, in row-major order.
    static void spreadFromFrontier(Grid& weights, int startX, int startY);
};

}  // namespace game
