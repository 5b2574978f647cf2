// The shape in use, and regrouping the balloons that are left into another.
#include "game/level/UIBalloonGameControl.h"
#include "core/Logger.h"
#include "game/config/ConfigMgr.h"
#include "game/level/board/BalloonGameMapHelper.h"
#include "game/level/board/BalloonMapTreeHelper.h"
#include "game/level/board/Draws.h"

namespace HotFix {

// The bounds follow the shape, and the gift search uses MaxZ to know its layers, so they must
// change together with ShapeConfig.
void UIBalloonGameControl::LoadLevelShapeConfig(const std::string& shapeId) {
    ShapeConfig = HotFix::LevelConfig::Load(shapeId);
    ShapeConfigId = shapeId;
    MaxX = ShapeConfig.MaxCol;
    MaxY = ShapeConfig.MaxRow;
    MaxZ = static_cast<int>(ShapeConfig.Layers.size());
}

// The tree is built from the new bounds, so loading comes first.
void UIBalloonGameControl::SwitchToShape(const std::string& shapeId) {
    LoadLevelShapeConfig(shapeId);
    BalloonMapTreeHelper::BuildMapTree(MaxY, MaxX, MaxZ, ShapeConfig.IsCross);
}

// The key is the number of balloons left at which the shape changes. Ids without a row are
// skipped.
void UIBalloonGameControl::RegisterShapeChanges() {
    DictShapeLevel.clear();
    for (const int id : LevelConfig.ChangeShape) {
        if (const TShapeLevel* row = Config().cfgTShapeLevel.Find(id)) DictShapeLevel.emplace(row->BalloonCount, *row);
    }
}

// Only raises the flag; DoParseNewShape makes the change. The count is then frozen, because that
// method looks it up again. It must match exactly: 40 on the board, 2 loose in the bar and a
// triple on its way out give 42.
void UIBalloonGameControl::CheckTotalBalloon() {
    if (DictShapeLevel.empty() || IsChangeBalloonShape) return;
    _newShapeBalloonCount = static_cast<int>(Layers.size()) + GetSlotCount();
    IsChangeBalloonShape = DictShapeLevel.contains(_newShapeBalloonCount);
}

void UIBalloonGameControl::DoParseNewShape() {
    const TShapeLevel* change = DictShapeLevel.Find(_newShapeBalloonCount);
    if (!change) return;
    // The row lives inside DictShapeLevel, so it is read before the erase below. Erasing it keeps
    // the change from happening twice.
    SwitchToShape(change->LevelShapID);
    IsChangeBalloonShape = false;
    DictShapeLevel.erase(_newShapeBalloonCount);

    BalloonList places = BalloonGameMapHelper::BuildOverlap(ShapeConfig);
    if (std::ssize(places) < _newShapeBalloonCount) {
        return Logger::LogError("[UIBalloonGameController.CheckChangeShape() => 变形失败，新形状可以位置不足]");
    }
    const auto moveToFreePlace = [&](const Ref<Balloon>& balloon) {
        if (places.empty()) {
            return Logger::LogMagenta("参与分配新形状的气球数量不足了，理论上不应该出现这种情况，加一层容错机制");
        }
        // Taking the place out of the list keeps two balloons from getting the same one. The place
        // balloon only lends its coordinates and is then dropped.
        const Ref<Balloon> place = TakeRandom(places);
        balloon->ChangeShape(place->X, place->Y, place->Z, GetLocalPosition(*place));
    };
    std::ranges::for_each(Layers, moveToFreePlace);
    for (const auto& [kind, balloons] : Slots) {
        // Bar balloons get a place as well, because undo and revive can put them back on the
        // board.
        if (balloons.size() % TripleSize != 0) {
            std::ranges::for_each(balloons, moveToFreePlace);
        } else {
            Logger::LogMagenta(
                "此组气球数量为3的倍数, 此组气球是要消除了，但数据还存在，说明还未移动完成，不参与新形状分配逻辑");
        }
    }
    _newShapeBalloonCount = 0;
}

}  // namespace HotFix
