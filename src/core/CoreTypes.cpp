/*
 * Lists what the core offers in two forms: types that content may name, for the TypeRegistry, and
 * managers, for the ManagerTable. The two lists are separate and overlap only in part: the input,
 * colour, audio and asset repository managers are in both, while the event, UI, mode and message
 * managers are in the table alone.
 */
#include "core/CoreTypes.h"

#include "core/EventManager.h"
#include "core/ManagerTable.h"
#include "core/Root.h"
#include "core/audio/AddSound.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioObject.h"
#include "core/audio/PlaySoundOnEvents.h"
#include "core/audio/SoundBank.h"
#include "core/colors/ColorManager.h"
#include "core/content/AssetRepository.h"
#include "core/input/InputManager.h"
#include "core/localization/LocalizedDropdown.h"
#include "core/localization/LocalizedText.h"
#include "core/modes/ModeManager.h"
#include "core/modes/StartMode.h"
#include "core/panels/FeedbackPanel.h"
#include "core/panels/UIManager.h"
#include "core/popups/AnimatedPopOver.h"
#include "core/popups/FloatingMessage.h"
#include "core/popups/MessagePanel.h"
#include "core/popups/PopOver.h"
#include "core/popups/PopUpPanel.h"
#include "core/popups/PopupAnimUI.h"
#include "core/popups/WebviewPopupPanel.h"
#include "core/startup/LoadingMusic.h"
#include "core/startup/LoadingPanel.h"
#include "core/startup/MaintenancePanel.h"
#include "core/startup/MaintenancePopOver.h"
#include "core/startup/Splashscreen.h"
#include "core/startup/TermsOfUse.h"
#include "core/widgets/WidgetTypes.h"
#include "engine/scene/Type.h"

namespace cb {

// Reached through RegisterAllTypes. A class that content is to name has to be in one of these
// lists, and including its header is not enough.
void RegisterCoreTypes(TypeRegistry& a_types)
{
    a_types.Add<Root, StartMode, AssetRepository, InputManager, ColorManager, ColorPalette>();
    a_types.Add<Splashscreen, LoadingPanel, LoadingMusic, TermsOfUse, MaintenancePanel, MaintenancePopOver>();
    a_types.Add<UIPanel, TutoRef, FeedbackPanel, WebviewPopupPanel, LocalizedText, LocalizedDropdown>();
    a_types.Add<PopUpPanel, PopupAnimUI, PopOver, AnimatedPopOver, MessagePanel, FloatingMessage>();
    a_types.Add<AudioManager, AudioObject, AudioData, SoundBank, AddSound, PlaySoundOnEvents>();
    RegisterWidgetTypes(a_types);
}

// Each line ties an EManager value to the Core field for that manager. Game's constructor gets
// here through AddManagers, before it loads the first scene.
void AddCoreManagers(ManagerTable& a_managers)
{
    a_managers.Add(EManager::Event, &Core::eventManager);
    a_managers.Add(EManager::Input, &Core::inputManager);
    a_managers.Add(EManager::UI, &Core::uiManager);
    a_managers.Add(EManager::Mode, &Core::modeManager);
    a_managers.Add(EManager::Message, &Core::messageManager);
    a_managers.Add(EManager::Audio, &Core::audioManager);
    a_managers.Add(EManager::Color, &Core::colorManager);
    // Core::Attach creates this one by its EManager value before the entry sequence, so it must be
    // in the table by the time a root is attached.
    a_managers.Add(EManager::AssetRepository, &Core::assetRepository);
}

} // namespace cb
