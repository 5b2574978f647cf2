// What nearly every screen needs: views, the plain controls, texts, sounds and the game's vocabulary.
#pragma once

#include "core/localization/LangMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/Global.h"
#include "framework/sound/SoundExtend.h"
#include "framework/views/UIDialogManager.h"
#include "game/contracts/Constant.h"
#include "game/contracts/GlobalEvent.h"
#include "game/contracts/SoundId.h"
