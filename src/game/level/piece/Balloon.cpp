// What the rules know of a balloon: its kind, its cell, its ice and its vine.
#include "game/level/piece/Balloon.h"

#include "engine/scene/Node.h"
#include "framework/sound/SoundExtend.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/SoundId.h"
#include "game/level/board/BalloonMapTreeHelper.h"

namespace HotFix {

// The cell must be set before the call, since the tree reads it to place the footprint. The tree
// must already be built.
Balloon::Balloon(int x, int y, int z) : X(x), Y(y), Z(z) {
    BalloonMapTreeHelper::AddBalloonToNode(this);
}

int Balloon::FunctionParam(size_t index) const {
    return _balloonConfig && index < _balloonConfig->FunctionParam.size() ? _balloonConfig->FunctionParam[index] : 0;
}

void Balloon::ParseBalloonConfig(int id) {
    _balloonConfigId = id;
    // An unknown id leaves no config, and the function falls back to 0, which is Normal.
    _balloonConfig = Config().cfgTBalloonType.Find(id);
    FunctionType = static_cast<BalloonFunctionType>(_balloonConfig ? _balloonConfig->FunctionType : 0);
}

void Balloon::InitBalloonType(int id) {
    ParseBalloonConfig(id);
    _srcBalloonModelType = _balloonConfig ? _balloonConfig->ModelType : 0;
}

// Leaves _srcBalloonModelType as it is, unlike InitBalloonType, so ShowMesh can still tell which
// body is hidden.
void Balloon::ReplaceBalloon(int newBalloonId) {
    _srcBalloonCfgID = _balloonConfig ? _balloonConfig->ID : 0;
    ParseBalloonConfig(newBalloonId);
}

void Balloon::ChangeShape(int x, int y, int z, Vec3 anchorPos) {
    ChangeShiftShape(x, y, z);
    if (Anchor) Anchor->SetLocalPosition(anchorPos);
}

// Take the balloon out of the tree before this call: removal works from the present cell, and the
// old one is forgotten here.
void Balloon::ChangeShiftShape(int x, int y, int z) {
    X = x;
    Y = y;
    Z = z;
    BalloonMapTreeHelper::AddBalloonToNode(this);
}

void Balloon::EliminateIceLayer() {
    IceLayer = std::max(IceLayer - 1, 0);
    PlayIceLayerEffect();
    // After the layer count has changed, because a balloon with ice left must stay still.
    SetSelfRotateState(false);
}

void Balloon::RemoveAllIceLayer() {
    IceLayer = 0;
    PlayIceLayerEffect();
}

void Balloon::PlayIceLayerEffect() {
    if (!Node3D) return;
    ShowEffect("eff_Balloon_ice", 1, 1, false, 0);
    CheckIceEffect();
    SoundExtend::PlaySound(SoundId::Ice);
}

void Balloon::SetBindVineBalloon(const Ref<Balloon>& vineBalloon, bool isMainVine) {
    // The partner is held weakly, so the two ends don't keep each other alive.
    _vinePartner = vineBalloon;
    IsMainVine = isMainVine;
}

void Balloon::EliminateVinBalloon() {
    // Cleared first, so CheckVineEffect below takes the vine away without loading another.
    _vinePartner = nullptr;
    if (!Node3D) return;
    ShowEffect("eff_Balloon_vine", 1, 1, false, 0);
    SoundExtend::PlaySound(SoundId::Vine);
    CheckVineEffect();
}

}  // namespace HotFix
