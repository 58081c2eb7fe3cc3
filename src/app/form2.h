#pragma once
// The main window: its controls (Form2Controls), the handlers bound to their
// events, and the state that lives as long as the window.
#include <array>
#include <map>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/form2_controls.h"
#include "app/form_link.h"
#include "app/language_texts.h"
#include "app/language_wordings.h"
#include "app/last_folder.h"
#include "app/main_form.h"
#include "app/port_list.h"
#include "app/zone_music.h"
#include "editor/edit_history.h"
#include "editor/editor_state.h"
#include "editor/generators.h"
#include "editor/preview.h"
#include "editor/preview_field.h"
#include "formats/pattern_image.h"
#include "formats/picture.h"
#include "layout/layout.h"
#include "layout/zone_tracks.h"
#include "model/lamp_geometry.h"
#include "model/controller_profiles.h"
#include "model/display_tables.h"
#include "model/project.h"
#include "platform/effect_dialog.h"
#include "platform/ini_file.h"

namespace hl {

class TForm2 : public Form2Controls {
 public:
  TForm2(Application& app, const FormEnvironment& environment);
  ~TForm2() override;

  // Every handler the window's controls are bound to.
#include "app/form2_handlers.inc"

  // --- State that lives as long as the window ---------------------------
  FormEnvironment environment;
  // Where the next open or save dialog starts.
  LastFolder dialogFolder{environment.userConfigDir};
  // Scratch texts of the row captions.
  std::string scratchText1, scratchText2;
  // Pointer positions of block selection, in screen coordinates.
  TPoint dragStartPoint, dragEndPoint, boxGrabPoint;
  Project project;
  // Every user edit of the project, for undo and redo; a handler that may
  // change the project opens an EditStep on it first.
  EditHistory history{project};

  std::string languageCode = "English";
  std::unique_ptr<TIniFile> languageIni;
  // The interface texts the window is made with: what a language shows
  // where its file lacks a key.
  const OwnTexts ownTexts = ownInterfaceTexts(*this);
  // The texts the program writes while it runs, in the interface language.
  const LanguageWordings wordings{languageIni, languageCode};
  std::string text(const Phrase& phrase) const { return wordings.text(phrase); }
  bool deleteAfterCopy = false;
  bool fillAfterCopy = false;
  // The preview's lamps: where each channel's lamp sits and the colour it
  // shows, and how the user looks at them (zoom, pan, boost, picture behind).
  LampField previewField;
  PreviewView previewView;
  // Lamps of the preview, one per channel of the lamp count it was laid out for.
  int previewLampCount() const { return static_cast<int>(previewField.colours.size()); }
  // Where lamp j is drawn, in Panel1's pixels; none for a lamp not shown.
  std::optional<TRect> previewLampRect(int lamp) const;
  // Where a drag that moves the lamps last was, in the field's pixels.
  std::optional<TPoint> previewDragFrom;
  // The + and - keys zoom the preview while the pointer is over its lamps.
  bool pointerOverPreview = false;
  // The lamps as they hang, for the whole pattern; none: rows of the preview
  // width. The preview, the picture import and the animation export use it.
  std::optional<Layout> lampLayout;
  // The layout of the pattern as it hangs, applied at once to the preview.
  void useLampLayout(std::optional<Layout> layout);
  // Whether the layout in use places lamps as a panel, ring or custom grid
  // (pictures are then sampled through it, the preview fitted to it).
  bool layoutPlacesLamps() const;
  // The lamps as the preview and the exports place them.
  LampGeometry lampGeometryInUse(int lampCount, int lampsPerRow) const;
  // Frame on show and its hold while the preview plays.
  PreviewState preview;
  // The gradient box writes along a channel or a frame; the custom copy
  // keeps its frames apart from the block copy.
  GradientAxis gradientAxis = GradientAxis::AlongChannel;
  CustomCopy customCopy;
  // Each zone's music track, analysed; drawn in the frame-number row.
  ZoneTrackMap zoneTracks;
  ZoneTracks trackPaths() const;
  // Reads and analyses the track of path for zone; a track that cannot be
  // read is said (in a box, or on the status line) and changes nothing.
  bool useTrack(int zone, const std::string& path, bool sayInABox);
  // The frame-number row made tall enough for the strip while the zone
  // shown has a track, and plain otherwise.
  void showTrackRow();
  // The preview with the zone's track: its sound from the first frame on,
  // and the frame shown following the sound's position.
  AudioOutputOpener openAudioOutput;
  MusicPlayback music;
  void startMusic();
  void stopMusic();
  void musicTick();
  // What the effect dialog last accepted, which it opens with next.
  std::optional<EffectChoice> effectChoice;
  // Grid cell under the last mouse-up (-1 outside the cells); the time
  // editors write to its column.
  TPoint clickedCell{-1, -1};
  // Anchor cell, colour slots, copied block: the pattern editor's state.
  EditorState editor;
  ConnectPurpose linkMode = ConnectPurpose::Upload;
  // The controller exchange and the requests the window's buttons make of it.
  FormLink link{*this};
  TColor lastChosenColour = clWhite;
  // Reads the files of "导入图片"; the front-end provides it. Without one the
  // window says that it cannot read pictures.
  PictureFileReader readPicture;
  // The model whose profile and working pattern are in force once start-up
  // is over; a switch to another model first writes this model's family's
  // working pattern. Empty during start-up, which only reads.
  std::optional<int> modelInForce;

  // The serial ports the box offers, listed by environment.portLister.
  PortList portList;
  // Lists the ports again every couple of seconds while no exchange runs.
  std::unique_ptr<TTimer> portTimer;
  // The port the box stands for: an entry's path, or the text typed in it.
  std::string chosenPortPath() const;
  // Shows a stored port as chosen (absent when it is away); a stored text
  // that is no device path changes nothing.
  void showChosenPort(const std::string& path);

  // --- Routines the rest of the window calls ---------------------------
  // Lists the serial ports again; the box then shows the chosen port (a
  // path typed in it is chosen first when it names a device), else the
  // first port listed, else that there is none.
  void FillPortList();
  // Reads the settings file and the working pattern of the stored model.
  void LoadSettings();
  // Applies the selected model's profile; gives the lamp count it leaves.
  int ApplyProfile();
  // Reads the working pattern of the current controller family.
  void RestoreWorkingPattern();
  // What the pattern encoder reads from the window's controls.
  // The pattern's facts as the encoder takes them (project.pattern).
  EncoderInputs encoderInputs();
  // Every zone back to its reset state, then the panel shows zone 1 again.
  void ClearAllZones();
  // Zone grid set-up for the current model, lamp count and zone.
  void SetupZoneGrid();
  // Creates one lamp per channel on the preview panel, lampsPerRow a row.
  void LayoutPreviewLamps(int lampCount, int lampsPerRow);
  // Shows the interface in a language: texts from Language.ini, then the
  // built-in lists, keeping the selections of the lists it refills.
  void ApplyLanguage(const std::string& code);
  // The toolkit's own dialogs (file, colour, message boxes) follow the
  // interface language: use is told the locale of the language in force at
  // once and after every ApplyLanguage ("zh_CN", "zh_TW", "" for English).
  void followToolkitLanguage(std::function<void(const std::string& locale)> use);
  // A control's caption shows a phrase in the interface language; a
  // language switch shows it again in the new one while it is still on show.
  void showPhrase(TControl& control, const Phrase& phrase);
  // The phrase a control's caption shows (its text, when something else
  // wrote the caption since).
  Phrase shownPhrase(const TControl& control) const;
  void showStatus(const Phrase& phrase) { showPhrase(*Label13, phrase); }
  // A message box with the information title.
  void showInfo(const Phrase& phrase);
  // What the error box says of an exception, in the interface language.
  std::string exceptionText(const std::exception& error) const;

 private:
  struct ShownPhrase {
    Phrase phrase;
    std::string text;  // as shown, to tell whether it still is
  };
  std::map<TControl*, ShownPhrase, std::less<>> shownPhrases;
  std::function<void(const std::string& locale)> useToolkitLocale;
  // The port list's placeholder while no port is listed ("" while ports are).
  std::string noPortsShown;
  void startPortWatch();
  void portTimerTick();
  // leaveTyping: a text being typed in the box stays as it is.
  void refreshPortList(bool leaveTyping);
  bool portBoxIsTyped() const;
  void choosePortOfText(const std::string& shown);
  void showChosenPortEntry();
  void showPortTextsAgain();
  void showPhrasesAgain();
  void showRunTimeTextsAgain();
  void showZoneSendCaption();
  void fillPreviewWidths(int lamps);
  // Writes the working pattern of the family in force before a switch;
  // false, after saying why, when it cannot be written.
  bool keepWorkingPatternOfModelInForce();
  void applyLampLimit(const ControllerProfile& profile);
  void showZoneTabs(const ControllerProfile& profile);
  ZoneSettings& shownZoneSettings();
  // The loop radio buttons with the loop mode each stands for.
  std::array<std::pair<TRadioButton*, std::int32_t>, 3> loopModeButtons() const;
  // Stores the loop mode of a loop radio button, with the loop count, when
  // the button is checked.
  void storeLoopMode(const TRadioButton& button);
  // Stores default time k (0-based) of the zone shown from its boxes.
  void storeDefaultTime(int k);
  // Shows default times in the boxes.
  void showDefaultTimes(const DefaultTime (&times)[kDefaultTimeCount]);
  // Stores default time k (0-based) at the end of its box's edit.
  void endDefaultTimeEdit(int k);
  void commitTimeValueEditor();
  void closeTimeEditor(TComboBox& editor);
  void sizeGridForCurrentZone(int lamps);
  // The code stored by the language buttons, else the locale's language.
  std::string startupLanguageCode() const;
  void refillBuiltInLists(const std::string& code);
  // The preview button's caption in the language shown: start or stop, as
  // the preview is stopped or playing.
  void showPreviewButtonCaption();
  // A language button: apply the language, then store the choice.
  void switchLanguage(const std::string& code);
  // Grid mouse glue (grid_mouse.cpp): a mouse-up on a channel cell, a left
  // click there, and the brightness editor's number into its cell.
  void channelCellMouseUp(TMouseButton button, TPoint pointer, const TRect& cell);
  void leftClickChannelCell(const TRect& cell);
  void commitLevelEditor();
  void cancelLevelEditor();
  void closeLevelEditor();
  // After an undo or redo: the zone it changed on show, the menu items
  // follow what is left to undo and redo (undo_commands.cpp). The grid
  // paints again the shown zone's cells and frame times the step put back,
  // as the edit itself did, and the whole view only when another zone comes
  // on show or the grid's shape changed.
  void moveThroughHistory(std::optional<std::vector<int>> (EditHistory::*step)());
  void showChangedZones(const std::vector<int>& zones, bool gridShapeKept);
  // The zone of the tab chosen with its settings in the zone bar, without
  // laying out the grid again (zone_panel.cpp).
  void showZoneBar();
  void followHistory();
  // Binds every control event to its handler (form2_bindings.cpp).
  void bindEvents();
};

}  // namespace hl
