#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/msgdlg.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "ChildControl.h"
#include "ScratchFolder.h"
#include "ScreenPicture.h"
#include "TestMedia.h"
#include "converter/CNorvaneDlg.h"
#include "converter/JobFiles.h"
#include "ui/ModalDriver.h"

namespace {

// Clicks button id of window.
void PressIn(wxWindow& window, int id) {
  wxWindow* button = window.FindWindow(id);
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

bool SamePicture(const wxImage& first, const wxImage& second) {
  return first.GetSize() == second.GetSize() &&
         std::equal(first.GetData(), first.GetData() + first.GetWidth() * first.GetHeight() * 3,
                    second.GetData());
}

// Until a window is first drawn, the display shows one colour where it stands; a drawn control
// has edges.
bool IsDrawn(const wxImage& picture) {
  const unsigned char* pixels = picture.GetData();
  const size_t bytes = static_cast<size_t>(picture.GetWidth()) * picture.GetHeight() * 3;
  for (size_t i = 3; i < bytes; ++i) {
    if (pixels[i] != pixels[i % 3]) {
      return true;
    }
  }
  return false;
}

// Writes text whole into the open file fd; false when the reader went away.
bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n <= 0) {
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// A real Escape key through the display server, into window under the pointer.
void PressEscapeIn(wxWindow& window, wxWindow& focus) {
  window.Raise();
  wxUIActionSimulator input;
  input.MouseMove(window.GetScreenRect().GetPosition() + wxPoint(20, 20));
  wxYield();
  focus.SetFocus();
  wxYield();
  input.Char(WXK_ESCAPE);
}

// Writes one byte into the named pipe fd until that fails for want of a reader: true once
// the program that read it is gone.
bool ReaderGone(int fd) {
  const sighandler_t previous = signal(SIGPIPE, SIG_IGN);
  const bool gone = write(fd, "x", 1) < 0 && errno == EPIPE;
  signal(SIGPIPE, previous);
  return gone;
}

// The window driven as its user and its timers would: by control id and by timer id.
class NorvaneDlgTest : public testing::Test {
 protected:
  NorvaneDlgTest() {
    m_dialog = new CNorvaneDlg(nullptr, m_folder.Path(), [this](wxFileDialog& dialog) {
      m_browseTitles.push_back(dialog.GetMessage());
      m_browseWildcards.push_back(dialog.GetWildcard());
      m_browseStyles.push_back(dialog.GetWindowStyle());
      return m_chosenPath;
    });
  }
  ~NorvaneDlgTest() override { m_dialog->Destroy(); }

  template <typename Control>
  Control* Get(int id) {
    return wxDynamicCast(m_dialog->FindWindow(id), Control);
  }
  void Type(int id, const wxString& text) { Get<wxTextCtrl>(id)->SetValue(text); }
  void Press(int id) { PressIn(*m_dialog, id); }
  bool Enabled(int id) { return m_dialog->FindWindow(id)->IsEnabled(); }
  wxString LogView() { return Get<wxTextCtrl>(kIdLogView)->GetValue(); }
  wxString StatusLine() { return Get<wxStaticText>(kIdStatusLine)->GetLabel(); }

  std::optional<int> Armed(int timer) { return m_dialog->ArmedTimerDelay(timer); }

  // Waits for the job's script to end, then plays the log timers: the log is opened, and the
  // first read after the end takes the log to its end and ends the job.
  void RunJobToItsEnd() {
    WaitUntilEnded(m_dialog->JobScriptPid());
    m_dialog->HandleTimer(kLogOpenTimer);
    m_dialog->HandleTimer(kLogReadTimer);
  }

  // Runs the window's own event loop, its real timers included, until done holds; false when
  // it did not within the guard time.
  bool RunEventsUntil(const std::function<bool()>& done) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > guard) {
        return false;
      }
      wxYield();
      wxMilliSleep(5);
    }
    return true;
  }

  // What the progress bar shows once it is drawn and its drawing has settled: the same picture
  // twice in a row.
  wxImage SettledBarPicture() {
    wxImage previous;
    wxImage current;
    EXPECT_TRUE(RunEventsUntil([&] {
      previous = current;
      current = ScreenPicture(*Get<wxGauge>(kIdProgress));
      return IsDrawn(current) && previous.IsOk() && SamePicture(previous, current);
    }));
    return current;
  }

  // Names of the job logs kept in the folder.
  std::vector<std::string> KeptLogs() {
    std::vector<std::string> logs;
    for (const std::string& name : FileNames(m_folder.Path())) {
      if (name.starts_with("norvane-") && name.ends_with(".log")) {
        logs.push_back(name);
      }
    }
    return logs;
  }

  ScratchFolder m_folder;
  CNorvaneDlg* m_dialog = nullptr;
  wxString m_chosenPath;
  std::vector<wxString> m_browseTitles;
  std::vector<wxString> m_browseWildcards;
  std::vector<long> m_browseStyles;
};

TEST_F(NorvaneDlgTest, StartsIdleWithTheDefaultBitRate) {
  EXPECT_TRUE(m_dialog->GetTitle().StartsWith("Norvane 1.1 "));
  EXPECT_EQ(Get<wxComboBox>(kIdBitRate)->GetValue(), "2500 Kb/s");
  EXPECT_EQ(Get<wxComboBox>(kIdBitRate)->GetSelection(), 0);
  EXPECT_EQ(LogView(), "");
  EXPECT_EQ(Get<wxTextCtrl>(kIdLogView)->GetBackgroundColour(), *wxBLACK);
  EXPECT_EQ(StatusLine(), "");
  EXPECT_EQ(Get<wxGauge>(kIdProgress)->GetValue(), 0);
  EXPECT_FALSE(Enabled(kIdConvert));
  EXPECT_TRUE(Enabled(kIdQuit));
  EXPECT_EQ(m_dialog->GetDefaultItem(), m_dialog->FindWindow(kIdQuit));
  EXPECT_EQ(Get<wxButton>(kIdConvert)->GetLabelText(), "CONVERT");
  EXPECT_EQ(Get<wxButton>(kIdStop)->GetLabelText(), "STOP");
  EXPECT_FALSE(Enabled(kIdStop));
  EXPECT_EQ(Get<wxStaticText>(kIdSourceLabel)->GetLabel(), "Source (*.avi; *.mp4...) :");
  EXPECT_EQ(Get<wxStaticText>(kIdDestinationLabel)->GetLabel(), "Destination (*.ts) :");
}

// Every control where the window's template puts it, and no two on top of each other.
TEST_F(NorvaneDlgTest, ControlsStandInTheirPlacesWithoutOverlapping) {
  struct Place {
    int id;
    wxRect dialogUnits;
  };
  const Place kPlaces[] = {
      {kIdStop, {155, 202, 50, 14}},
      {kIdConvert, {209, 202, 50, 14}},
      {kIdQuit, {263, 202, 50, 14}},
      {kIdSourceLabel, {7, 4, 84, 8}},
      {kIdSource, {6, 15, 182, 14}},
      {kIdDestinationLabel, {7, 33, 122, 8}},
      {kIdDestination, {5, 44, 183, 14}},
      {kIdBrowseSource, {191, 14, 18, 15}},
      {kIdBrowseDestination, {191, 43, 18, 15}},
      {kIdLogView, {5, 66, 308, 107}},
      {kIdProgress, {6, 175, 306, 11}},
      {kIdStatusLine, {7, 186, 305, 8}},
      // The template's 30 units of height hold the opened list; closed, the box has an edit
      // box's height.
      {kIdBitRate, {218, 44, 93, 14}},
  };
  EXPECT_EQ(m_dialog->GetClientSize(), m_dialog->ConvertDialogToPixels(wxSize(320, 222)));
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.id);
    const wxWindow* control = m_dialog->FindWindow(place.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetPosition(),
              m_dialog->ConvertDialogToPixels(place.dialogUnits.GetPosition()));
    EXPECT_EQ(control->GetSize(), m_dialog->ConvertDialogToPixels(place.dialogUnits.GetSize()));
  }
  const wxRect client(m_dialog->GetClientSize());
  const wxWindowList& children = m_dialog->GetChildren();
  for (auto first = children.begin(); first != children.end(); ++first) {
    EXPECT_TRUE(client.Contains((*first)->GetRect())) << (*first)->GetId();
    for (auto second = std::next(first); second != children.end(); ++second) {
      EXPECT_FALSE((*first)->GetRect().Intersects((*second)->GetRect()))
          << (*first)->GetId() << " and " << (*second)->GetId();
    }
  }
}

TEST_F(NorvaneDlgTest, FormCheckEnablesConvertForASourceAndATsDestination) {
  struct Case {
    const char* source;
    const char* destination;
    bool enabled;
  };
  const Case kCases[] = {
      {"", "/out/x.ts", false},    {"/in/a.avi", "/out/x.mp4", false},
      {"/in/a.avi", "x.TS", true}, {"/in/a.avi", "x.Ts", true},
      {"/in/a.avi", ".ts", true},  {"/no/such/source", "x.ts", true},
      {"/in/a.avi", "", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.source) + " -> " + c.destination);
    Type(kIdSource, c.source);
    Type(kIdDestination, c.destination);
    m_dialog->HandleTimer(kFormCheckTimer);
    EXPECT_EQ(Enabled(kIdConvert), c.enabled);
    EXPECT_TRUE(Enabled(kIdQuit));
  }
}

// The form check runs first 100 ms after the start, then every 250 ms, and rests while a job
// runs: it would give back CONVERT and QUIT. The job's ffmpeg is real and reads its source
// from a named pipe, so it runs until the test writes into the pipe.
TEST_F(NorvaneDlgTest, FormCheckComesFirstAfter100MsThenEvery250MsAndRestsDuringAJob) {
  EXPECT_EQ(Armed(kFormCheckTimer), 100);
  m_dialog->HandleTimer(kFormCheckTimer);
  EXPECT_EQ(Armed(kFormCheckTimer), 250);
  GatedChild source(m_folder.Path());
  Type(kIdSource, wxString::FromUTF8(source.Pipe()));
  Type(kIdDestination, wxString::FromUTF8(m_folder / "out.ts"));
  m_dialog->HandleTimer(kFormCheckTimer);
  Press(kIdConvert);
  EXPECT_EQ(Armed(kFormCheckTimer), std::nullopt);
  EXPECT_EQ(Armed(kLogOpenTimer), 200);
  m_dialog->HandleTimer(kLogOpenTimer);
  EXPECT_EQ(Armed(kLogReadTimer), 1);
  for (int tick = 0; tick < 20; ++tick) {
    m_dialog->HandleTimer(kLogReadTimer);
    EXPECT_EQ(Armed(kLogReadTimer), 250);
  }
  EXPECT_EQ(Armed(kFormCheckTimer), std::nullopt);
  EXPECT_FALSE(Enabled(kIdConvert));
  EXPECT_FALSE(Enabled(kIdQuit));
  source.Release(m_dialog->JobScriptPid(), 0);
  m_dialog->HandleTimer(kLogReadTimer);
  EXPECT_TRUE(LogView().Contains("Conversion failed (ffmpeg exit status 1)"));
  EXPECT_EQ(Armed(kLogReadTimer), std::nullopt);
  EXPECT_EQ(Armed(kFormCheckTimer), 250);
}

// The window's own timers carry a whole job, from CONVERT to the form check that gives the
// buttons back.
TEST_F(NorvaneDlgTest, OwnTimersRunAJobToItsEnd) {
  ASSERT_TRUE(MakeClip(m_folder / "clip.mp4", 1));
  Type(kIdSource, wxString::FromUTF8(m_folder / "clip.mp4"));
  Type(kIdDestination, wxString::FromUTF8(m_folder / "clip.ts"));
  ASSERT_TRUE(RunEventsUntil([this] { return Enabled(kIdConvert); }));
  Press(kIdConvert);
  EXPECT_TRUE(RunEventsUntil([this] { return Enabled(kIdQuit); }));
  EXPECT_EQ(LogView(), "Conversion OK\n");
  EXPECT_EQ(StatusLine().Right(14), " / 00:00:01.00");
  EXPECT_EQ(FileNames(m_folder.Path()), (std::vector<std::string>{"clip.mp4", "clip.ts"}));
}

TEST_F(NorvaneDlgTest, BrowseFillsTheBoxCompletingTheDestination) {
  struct Case {
    int button;
    int box;
    const char* chosen;
    const char* shown;
  };
  const Case kCases[] = {
      {kIdBrowseDestination, kIdDestination, "/out/clip", "/out/clip.ts"},
      {kIdBrowseDestination, kIdDestination, "/out/clip.TS", "/out/clip.TS"},
      {kIdBrowseSource, kIdSource, "/in/clip", "/in/clip"},
      {kIdBrowseDestination, kIdDestination, "", "before"},
      {kIdBrowseSource, kIdSource, "", "before"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.chosen);
    Type(c.box, "before");
    m_chosenPath = wxString::FromUTF8(c.chosen);
    Press(c.button);
    EXPECT_EQ(Get<wxTextCtrl>(c.box)->GetValue(), c.shown);
  }
}

// A file opened from a file manager: the source as given, the destination proposed beside it,
// and the form ready to convert.
TEST_F(NorvaneDlgTest, OpenedSourceIsFilledWithItsDestinationBesideIt) {
  Type(kIdDestination, "/old/earlier.ts");
  m_dialog->OpenSource("/home/u/Videos/holiday clip.mp4");
  EXPECT_EQ(Get<wxTextCtrl>(kIdSource)->GetValue(), "/home/u/Videos/holiday clip.mp4");
  EXPECT_EQ(Get<wxTextCtrl>(kIdDestination)->GetValue(), "/home/u/Videos/holiday clip.ts");
  m_dialog->HandleTimer(kFormCheckTimer);
  EXPECT_TRUE(Enabled(kIdConvert));
}

TEST_F(NorvaneDlgTest, BrowseDialogsAskForSourceAndDestination) {
  Press(kIdBrowseSource);
  Press(kIdBrowseDestination);
  ASSERT_EQ(m_browseTitles.size(), 2u);
  EXPECT_EQ(m_browseTitles[0], "Source");
  EXPECT_EQ(m_browseWildcards[0], "source|*");
  EXPECT_TRUE(m_browseStyles[0] & wxFD_OPEN);
  EXPECT_EQ(m_browseTitles[1], "Destination");
  EXPECT_EQ(m_browseWildcards[1], "destination|*.ts");
  EXPECT_TRUE(m_browseStyles[1] & wxFD_SAVE);
  EXPECT_TRUE(m_browseStyles[1] & wxFD_OVERWRITE_PROMPT);
}

TEST_F(NorvaneDlgTest, AppendLogWritesWhiteTextAndALineBreak) {
  m_dialog->AppendLog("first", false);
  m_dialog->AppendLog(" second", true);
  EXPECT_EQ(LogView(), "first second\n");
  wxTextAttr style;
  ASSERT_TRUE(Get<wxTextCtrl>(kIdLogView)->GetStyle(1, style));
  EXPECT_EQ(style.GetTextColour(), *wxWHITE);
}

TEST_F(NorvaneDlgTest, UnknownTypedBitRateRefusesTheJob) {
  Type(kIdSource, wxString::FromUTF8(m_folder / "in.mp4"));
  Type(kIdDestination, wxString::FromUTF8(m_folder / "out.ts"));
  Get<wxComboBox>(kIdBitRate)->SetValue("3000 Kb/s");
  Press(kIdConvert);
  EXPECT_EQ(LogView(), "Unknown bit rate \"3000 Kb/s\": choose 2500 Kb/s or 4000 Kb/s.\n");
  EXPECT_TRUE(FileNames(m_folder.Path()).empty());
}

// The folder also holds an installer's own log.txt and a file named like the converter's
// former script; the job neither empties nor deletes them.
TEST_F(NorvaneDlgTest, ConvertsAClipAt4000AndEndsWithConversionOk) {
  ASSERT_TRUE(MakeClip(m_folder / "clip.mp4", 5));
  WriteText(m_folder / "log.txt", "installed\n");
  WriteText(m_folder / "norvaneCmd.sh", "#!/bin/sh\n");
  Type(kIdSource, wxString::FromUTF8(m_folder / "clip.mp4"));
  Type(kIdDestination, "clip.ts");
  Get<wxComboBox>(kIdBitRate)->SetSelection(1);
  m_dialog->HandleTimer(kFormCheckTimer);
  ASSERT_TRUE(Enabled(kIdConvert));
  Press(kIdConvert);
  EXPECT_FALSE(Enabled(kIdConvert));
  EXPECT_FALSE(Enabled(kIdQuit));
  const std::string script = m_folder / JobFileName(getpid(), 0, ".sh");
  EXPECT_NE(ReadText(script).find("-muxrate 4000K"), std::string::npos);
  RunJobToItsEnd();
  EXPECT_EQ(LogView(), "Conversion OK\n");
  EXPECT_TRUE(StatusLine().EndsWith(" / 00:00:05.00")) << StatusLine();
  EXPECT_EQ(Get<wxGauge>(kIdProgress)->GetRange(), 5);
  EXPECT_EQ(FileNames(m_folder.Path()),
            (std::vector<std::string>{"clip.mp4", "clip.ts", "log.txt", "norvaneCmd.sh"}));
  EXPECT_EQ(ReadText(m_folder / "log.txt"), "installed\n");
  EXPECT_EQ(ReadText(m_folder / "norvaneCmd.sh"), "#!/bin/sh\n");
  m_dialog->HandleTimer(kFormCheckTimer);
  EXPECT_TRUE(Enabled(kIdConvert));
  EXPECT_TRUE(Enabled(kIdQuit));
  const MediaFacts facts = Probe(m_folder / "clip.ts");
  EXPECT_EQ(facts.container, "mpegts");
  EXPECT_EQ(facts.videoCodec, "h264");
  EXPECT_EQ(facts.audioCodec, "mp2");
  EXPECT_NEAR(facts.seconds, 5.0, 0.5);
}

// Each failed job keeps its own log, named in its last line; the next job leaves it alone.
TEST_F(NorvaneDlgTest, FailedJobsKeepFfmpegsErrorInTheViewAndALogEach) {
  const std::string kSources[] = {"nothing.mp4", "nothing else.mp4"};
  std::vector<std::string> keptLogs;
  for (const std::string& source : kSources) {
    SCOPED_TRACE(source);
    Type(kIdSource, wxString::FromUTF8(m_folder / source));
    Type(kIdDestination, wxString::FromUTF8(m_folder / "out.ts"));
    Press(kIdConvert);
    RunJobToItsEnd();
    EXPECT_TRUE(LogView().Contains(wxString::FromUTF8(source) + ": No such file or directory"));
    const std::vector<std::string> logs = KeptLogs();
    ASSERT_EQ(logs.size(), keptLogs.size() + 1);
    for (const std::string& log : logs) {
      if (std::find(keptLogs.begin(), keptLogs.end(), log) == keptLogs.end()) {
        keptLogs.push_back(log);
      }
    }
    EXPECT_TRUE(LogView().EndsWith("Conversion failed (ffmpeg exit status 1); the log is kept in " +
                                   wxString::FromUTF8(m_folder / keptLogs.back()) + "\n"));
    EXPECT_NE(ReadText(m_folder / keptLogs.back()).find(source + ": No such file or directory"),
              std::string::npos);
    m_dialog->HandleTimer(kFormCheckTimer);
  }
  EXPECT_EQ(FileNames(m_folder.Path()), keptLogs);
}

// A clock text taken from a name in UTF-8 is cut between characters, so the status line shows
// it rather than nothing.
TEST_F(NorvaneDlgTest, StatusLineShowsAClockTextCutBetweenCharacters) {
  const std::string kJapanese =
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE5\x8B\x95\xE7\x94\xBB"
      "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE5\x90\x8D";
  // ffmpeg names the missing source in its error line, "time=" and all.
  Type(kIdSource, wxString::FromUTF8(m_folder / ("time=" + kJapanese + "\xE3\x81\xA7.mp4")));
  Type(kIdDestination, wxString::FromUTF8(m_folder / "out.ts"));
  Press(kIdConvert);
  RunJobToItsEnd();
  // No duration came before it.
  EXPECT_EQ(StatusLine(), wxString::FromUTF8(kJapanese));
}

// The source is never opened for writing, whatever the spelling of the destination: CONVERT
// says why and runs nothing, and no question about replacing it is asked.
TEST_F(NorvaneDlgTest, SourceAsDestinationIsRefusedUnderEverySpelling) {
  const std::string source = m_folder / "a.ts";
  ASSERT_TRUE(MakeClip(source, 1));
  std::filesystem::create_directory(m_folder / "sub");
  std::filesystem::create_symlink(source, m_folder / "link.ts");
  std::filesystem::create_hard_link(source, m_folder / "hard.ts");
  const std::string content = ReadText(source);
  const std::vector<std::string> names = FileNames(m_folder.Path());
  struct Case {
    const char* why;
    std::string source;
    std::string destination;
  };
  const Case kCases[] = {
      {"the same path", source, source},
      {"relative and absolute", std::filesystem::relative(source).string(), source},
      {"through the current folder", source, m_folder.Path() + "/./a.ts"},
      {"through another folder", source, m_folder / "sub/../a.ts"},
      {"a bare name, which lands beside the source", source, "a.ts"},
      {"a symbolic link", source, m_folder / "link.ts"},
      {"a hard link", m_folder / "hard.ts", source},
  };
  ModalDriver<wxGenericMessageDialog> user(
      [](wxGenericMessageDialog& question) { PressIn(question, wxID_YES); });
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    Get<wxTextCtrl>(kIdLogView)->Clear();
    Type(kIdSource, wxString::FromUTF8(c.source));
    Type(kIdDestination, wxString::FromUTF8(c.destination));
    Press(kIdConvert);
    EXPECT_EQ(LogView(),
              "The destination is the source file itself; choose another destination.\n");
    EXPECT_EQ(m_dialog->JobScriptPid(), -1);
    EXPECT_EQ(ReadText(source), content);
    EXPECT_EQ(FileNames(m_folder.Path()), names);
  }
  EXPECT_EQ(user.opened, 0);
}

// A destination that exists is replaced only when the user says so; the question offers No.
TEST_F(NorvaneDlgTest, ExistingDestinationIsReplacedOnlyWhenTheUserAgrees) {
  ASSERT_TRUE(MakeClip(m_folder / "clip.mp4", 1));
  const std::string destination = m_folder / "out.ts";
  struct Case {
    int answer;
    bool replaced;
  };
  const Case kCases[] = {{wxID_NO, false}, {wxID_YES, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.answer);
    WriteText(destination, "the user's own file\n");
    Get<wxTextCtrl>(kIdLogView)->Clear();
    wxString question;
    int defaultButton = wxID_NONE;
    int focusedButton = wxID_NONE;
    ModalDriver<wxGenericMessageDialog> user([&](wxGenericMessageDialog& dialog) {
      question = dialog.GetMessage();
      defaultButton = dialog.GetDefaultItem() != nullptr ? dialog.GetDefaultItem()->GetId() : 0;
      focusedButton = wxWindow::FindFocus() != nullptr ? wxWindow::FindFocus()->GetId() : 0;
      PressIn(dialog, c.answer);
    });
    Type(kIdSource, wxString::FromUTF8(m_folder / "clip.mp4"));
    Type(kIdDestination, wxString::FromUTF8(destination));
    Press(kIdConvert);
    EXPECT_EQ(user.opened, 1);
    EXPECT_EQ(user.leftOpen, 0);
    EXPECT_EQ(question,
              "The destination exists already. Replace it?\n" + wxString::FromUTF8(destination));
    EXPECT_EQ(defaultButton, wxID_NO);
    EXPECT_EQ(focusedButton, wxID_NO);
    if (!c.replaced) {
      EXPECT_EQ(m_dialog->JobScriptPid(), -1);
      EXPECT_EQ(LogView(), "");
      EXPECT_EQ(ReadText(destination), "the user's own file\n");
      EXPECT_EQ(FileNames(m_folder.Path()), (std::vector<std::string>{"clip.mp4", "out.ts"}));
      continue;
    }
    RunJobToItsEnd();
    EXPECT_EQ(LogView(), "Conversion OK\n");
    EXPECT_EQ(Probe(destination).videoCodec, "h264");
  }
}

TEST_F(NorvaneDlgTest, MissingDestinationFolderIsSaidSo) {
  Type(kIdSource, wxString::FromUTF8(m_folder / "clip.mp4"));
  Type(kIdDestination, wxString::FromUTF8(m_folder / "missing/out.ts"));
  Press(kIdConvert);
  EXPECT_EQ(LogView(), "The destination folder does not exist: " +
                           wxString::FromUTF8(m_folder / "missing") + "\n");
  EXPECT_EQ(m_dialog->JobScriptPid(), -1);
  EXPECT_TRUE(FileNames(m_folder.Path()).empty());
}

// ffmpeg ends with status 0 from a source that holds a stream with nothing in it, leaving an
// empty destination behind.
TEST_F(NorvaneDlgTest, EmptyDestinationAfterFfmpegsSuccessIsAFailure) {
  ASSERT_TRUE(MakeTone(m_folder / "silence.wav", 0));
  Type(kIdSource, wxString::FromUTF8(m_folder / "silence.wav"));
  Type(kIdDestination, wxString::FromUTF8(m_folder / "out.ts"));
  Press(kIdConvert);
  RunJobToItsEnd();
  const std::vector<std::string> logs = KeptLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_TRUE(LogView().Contains("Output file is empty, nothing was encoded"));
  EXPECT_TRUE(
      LogView().EndsWith("Conversion failed (the destination file is empty); the log is "
                         "kept in " +
                         wxString::FromUTF8(m_folder / logs[0]) + "\n"))
      << LogView();
}

// The destination is taken away while ffmpeg writes it (a cleaner, another program); ffmpeg
// does not notice and ends with status 0. Its source is a named pipe that the test feeds.
TEST_F(NorvaneDlgTest, DestinationGoneWhenFfmpegEndsWellIsAFailure) {
  ASSERT_TRUE(MakeTone(m_folder / "tone.wav", 10));
  const std::string tone = ReadText(m_folder / "tone.wav");
  const std::string pipe = m_folder / "source.wav";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string destination = m_folder / "out.ts";
  Type(kIdSource, wxString::FromUTF8(pipe));
  Type(kIdDestination, wxString::FromUTF8(destination));
  Press(kIdConvert);
  int feed = -1;
  ASSERT_TRUE(RunEventsUntil([&] {
    feed = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    return feed >= 0;
  }));
  fcntl(feed, F_SETFL, 0);
  const sighandler_t previous = signal(SIGPIPE, SIG_IGN);
  // ffmpeg opens its destination once it has looked at five seconds of the source.
  const size_t firstPart = tone.size() * 7 / 10;
  EXPECT_TRUE(WriteAll(feed, tone.substr(0, firstPart)));
  EXPECT_TRUE(RunEventsUntil([&] { return Exists(destination); }));
  std::filesystem::remove(destination);
  EXPECT_TRUE(WriteAll(feed, tone.substr(firstPart)));
  close(feed);
  signal(SIGPIPE, previous);
  RunJobToItsEnd();
  const std::vector<std::string> logs = KeptLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_TRUE(
      LogView().EndsWith("Conversion failed (the destination file is missing); the log "
                         "is kept in " +
                         wxString::FromUTF8(m_folder / logs[0]) + "\n"))
      << LogView();
}

// The bar and the status line of the last job are gone as soon as the next one starts, as the
// user sees them: the bar's picture is that of the empty bar again.
TEST_F(NorvaneDlgTest, NewJobStartsWithAnEmptyBarAndStatusLine) {
  m_dialog->Show();
  ASSERT_TRUE(RunEventsUntil([this] { return m_dialog->IsShownOnScreen(); }));
  const wxImage emptyBar = SettledBarPicture();
  // ffmpeg writes progress updates on one line that the window reads at once at the end of a
  // short job, and only its first counts; the missing source's name, which ffmpeg repeats in
  // its error line, leaves the bar well filled instead.
  Type(kIdSource, wxString::FromUTF8(m_folder / "Duration: 00:00:05.00 time=00:00:04.00.mp4"));
  Type(kIdDestination, wxString::FromUTF8(m_folder / "first.ts"));
  Press(kIdConvert);
  RunJobToItsEnd();
  ASSERT_EQ(StatusLine(), "00:00:04.00 / 00:00:05.00");
  ASSERT_TRUE(RunEventsUntil([&] { return !SamePicture(SettledBarPicture(), emptyBar); }));
  m_dialog->HandleTimer(kFormCheckTimer);
  // The second job's ffmpeg waits for its source, so nothing of its own moves the bar.
  GatedChild source(m_folder.Path());
  Type(kIdSource, wxString::FromUTF8(source.Pipe()));
  Type(kIdDestination, wxString::FromUTF8(m_folder / "second.ts"));
  Press(kIdConvert);
  EXPECT_EQ(StatusLine(), "");
  EXPECT_EQ(Get<wxGauge>(kIdProgress)->GetValue(), 0);
  EXPECT_TRUE(RunEventsUntil([&] { return SamePicture(SettledBarPicture(), emptyBar); }));
  source.Release(m_dialog->JobScriptPid(), 0);
}

// Each button that has a word has a letter of its own for Alt, and Tab visits the controls
// row by row, left to right.
TEST_F(NorvaneDlgTest, ButtonsHaveMnemonicsOfTheirOwnAndTabGoesRowByRow) {
  std::set<wxUniChar> letters;
  std::vector<int> tabOrder;
  for (wxWindow* child : m_dialog->GetChildren()) {
    if (child->AcceptsFocus()) {
      tabOrder.push_back(child->GetId());
    }
    auto* button = dynamic_cast<wxButton*>(child);
    if (button == nullptr || button->GetLabelText() == "...") {
      continue;
    }
    SCOPED_TRACE(button->GetLabelText());
    const wxString label = button->GetLabel();
    const size_t mark = label.find('&');
    ASSERT_NE(mark, wxString::npos);
    ASSERT_LT(mark + 1, label.length());
    EXPECT_TRUE(letters.insert(wxToupper(label[mark + 1])).second) << "used twice";
  }
  EXPECT_EQ(tabOrder,
            (std::vector<int>{kIdSource, kIdBrowseSource, kIdDestination, kIdBrowseDestination,
                              kIdBitRate, kIdLogView, kIdStop, kIdConvert, kIdQuit}));
}

// Escape pressed for real, wherever the focus is, leaves the window open: the key typed after
// it reaches the control.
TEST_F(NorvaneDlgTest, EscapeNeverClosesTheWindow) {
  m_dialog->Show();
  ASSERT_TRUE(RunEventsUntil([this] { return m_dialog->IsShownOnScreen(); }));
  for (const int id : {kIdSource, kIdDestination, kIdBitRate, kIdLogView}) {
    SCOPED_TRACE(id);
    wxTextEntry* entry = id == kIdBitRate ? static_cast<wxTextEntry*>(Get<wxComboBox>(id))
                                          : static_cast<wxTextEntry*>(Get<wxTextCtrl>(id));
    entry->ChangeValue("");
    PressEscapeIn(*m_dialog, *m_dialog->FindWindow(id));
    wxUIActionSimulator().Char('x');
    EXPECT_TRUE(RunEventsUntil([&] { return entry->GetValue().Contains("x"); }));
    EXPECT_TRUE(m_dialog->IsShown());
  }
}

// ffmpeg waits for its source, a named pipe, so the job runs until it is stopped.
class NorvaneDlgRunningJobTest : public NorvaneDlgTest {
 protected:
  void StartWaitingJob() {
    m_dialog->Show();
    ASSERT_TRUE(RunEventsUntil([this] { return m_dialog->IsShownOnScreen(); }));
    Type(kIdSource, wxString::FromUTF8(m_source.Pipe()));
    Type(kIdDestination, wxString::FromUTF8(m_folder / "out.ts"));
    Press(kIdConvert);
    m_script = m_dialog->JobScriptPid();
    ASSERT_GT(m_script, 0);
  }
  GatedChild m_source{m_folder.Path()};
  pid_t m_script = -1;
};

// No and Escape leave the job running; Yes stops it, as STOP does, and closes the window.
TEST_F(NorvaneDlgRunningJobTest, ClosingDuringAJobAsksWhetherToStopIt) {
  StartWaitingJob();
  struct Case {
    const char* why;
    std::function<void(wxGenericMessageDialog&)> answer;
    bool closed;
  };
  const Case kCases[] = {
      {"No", [](wxGenericMessageDialog& question) { PressIn(question, wxID_NO); }, false},
      {"Escape",
       [](wxGenericMessageDialog& question) {
         PressEscapeIn(question, *question.FindWindow(wxID_NO));
       },
       false},
      {"Yes", [](wxGenericMessageDialog& question) { PressIn(question, wxID_YES); }, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    wxString asked;
    int defaultButton = wxID_NONE;
    bool answered = false;
    ModalDriver<wxGenericMessageDialog> user([&](wxGenericMessageDialog& question) {
      asked = question.GetMessage();
      defaultButton = question.GetDefaultItem() != nullptr ? question.GetDefaultItem()->GetId() : 0;
      c.answer(question);
      answered = true;
    });
    m_dialog->Close();
    EXPECT_TRUE(answered);
    EXPECT_EQ(user.opened, 1);
    EXPECT_EQ(user.leftOpen, 0);
    EXPECT_EQ(asked, "A conversion is running. Stop it and close?");
    EXPECT_EQ(defaultButton, wxID_NO);
    EXPECT_EQ(m_dialog->IsShown(), !c.closed);
    EXPECT_EQ(IsGone(m_script), c.closed);
    EXPECT_EQ(Enabled(kIdStop), !c.closed);
  }
  EXPECT_TRUE(LogView().EndsWith("Conversion stopped\n")) << LogView();
  EXPECT_EQ(KeptLogs().size(), 1u);
  EXPECT_EQ(FileNames(m_folder.Path()).size(), 2u);
}

// STOP pressed before the log was first looked for: the tick armed already finds no job and
// leaves the form check, which gives CONVERT and QUIT back, running.
TEST_F(NorvaneDlgRunningJobTest, TickArmedBeforeAStopLeavesTheFormCheckRunning) {
  StartWaitingJob();
  EXPECT_EQ(Armed(kLogOpenTimer), 200);
  Press(kIdStop);
  EXPECT_TRUE(IsGone(m_script));
  m_dialog->HandleTimer(kLogOpenTimer);
  EXPECT_EQ(Armed(kFormCheckTimer), 250);
  m_dialog->HandleTimer(kFormCheckTimer);
  EXPECT_TRUE(Enabled(kIdConvert));
  EXPECT_TRUE(Enabled(kIdQuit));
  EXPECT_FALSE(Enabled(kIdStop));
  EXPECT_EQ(LogView(), "Conversion stopped\n");
}

// STOP while ffmpeg writes its destination: ffmpeg and its shell end, the unfinished
// destination and the script go, the log stays, and the form check gives CONVERT back.
TEST_F(NorvaneDlgTest, StopEndsTheJobAndLeavesOnlyItsLog) {
  EXPECT_FALSE(Enabled(kIdStop));
  ASSERT_TRUE(MakeTone(m_folder / "tone.wav", 10));
  const std::string tone = ReadText(m_folder / "tone.wav");
  const std::string pipe = m_folder / "source.wav";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string destination = m_folder / "out.ts";
  Type(kIdSource, wxString::FromUTF8(pipe));
  Type(kIdDestination, wxString::FromUTF8(destination));
  Press(kIdConvert);
  EXPECT_TRUE(Enabled(kIdStop));
  int feed = -1;
  ASSERT_TRUE(RunEventsUntil([&] {
    feed = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    return feed >= 0;
  }));
  fcntl(feed, F_SETFL, 0);
  const sighandler_t previous = signal(SIGPIPE, SIG_IGN);
  // ffmpeg opens its destination once it has looked at five seconds of the source.
  EXPECT_TRUE(WriteAll(feed, tone.substr(0, tone.size() * 7 / 10)));
  signal(SIGPIPE, previous);
  EXPECT_TRUE(RunEventsUntil([&] { return Exists(destination); }));
  EXPECT_FALSE(Enabled(kIdConvert));
  EXPECT_FALSE(Enabled(kIdQuit));
  const pid_t script = m_dialog->JobScriptPid();

  Press(kIdStop);
  EXPECT_TRUE(IsGone(script));
  fcntl(feed, F_SETFL, O_NONBLOCK);
  EXPECT_TRUE(WaitFor([&] { return ReaderGone(feed); }));
  close(feed);
  EXPECT_TRUE(LogView().EndsWith("Conversion stopped\n")) << LogView();
  EXPECT_FALSE(Enabled(kIdStop));
  const std::vector<std::string> logs = KeptLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(FileNames(m_folder.Path()),
            (std::vector<std::string>{logs[0], "source.wav", "tone.wav"}));
  EXPECT_EQ(Armed(kFormCheckTimer), 250);
  m_dialog->HandleTimer(kFormCheckTimer);
  EXPECT_TRUE(Enabled(kIdConvert));
  EXPECT_TRUE(Enabled(kIdQuit));
}

// A short job's progress updates arrive in one read at its end, all on one line; when the job
// has ended well the bar stands at its end, as the user sees it.
TEST_F(NorvaneDlgTest, BarStandsAtItsEndWhenAJobEndsWell) {
  m_dialog->Show();
  ASSERT_TRUE(RunEventsUntil([this] { return m_dialog->IsShownOnScreen(); }));
  const wxImage emptyBar = SettledBarPicture();
  ASSERT_TRUE(MakeClip(m_folder / "clip.mp4", 3));
  Type(kIdSource, wxString::FromUTF8(m_folder / "clip.mp4"));
  Type(kIdDestination, wxString::FromUTF8(m_folder / "clip.ts"));
  Press(kIdConvert);
  RunJobToItsEnd();
  ASSERT_EQ(LogView(), "Conversion OK\n");
  EXPECT_EQ(Get<wxGauge>(kIdProgress)->GetRange(), 3);
  EXPECT_EQ(Get<wxGauge>(kIdProgress)->GetValue(), 3);
  EXPECT_TRUE(StatusLine().EndsWith(" / 00:00:03.00")) << StatusLine();
  wxImage bar;
  ASSERT_TRUE(RunEventsUntil([&] {
    bar = SettledBarPicture();
    return !SamePicture(bar, emptyBar);
  }));
  // The theme draws the bar as a strip along the control's bottom edge; its last pixel inside
  // the rounded end has the colour of its first: filled.
  const int y = bar.GetHeight() - 2;
  const auto colourAt = [y](const wxImage& picture, int x) {
    return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
  };
  const int last = bar.GetWidth() - 4;
  EXPECT_NE(colourAt(bar, last), colourAt(emptyBar, last));
  EXPECT_EQ(colourAt(bar, last), colourAt(bar, 4));
}

// A transport stream read from a pipe has no length ffmpeg can tell ("Duration: N/A"): the
// status line shows the time reached alone, and the job ends well.
TEST_F(NorvaneDlgTest, SourceWithoutADurationShowsTheTimeReachedAlone) {
  ASSERT_TRUE(MakeClip(m_folder / "clip.ts", 2));
  const std::string clip = ReadText(m_folder / "clip.ts");
  const std::string pipe = m_folder / "piped.ts";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  Type(kIdSource, wxString::FromUTF8(pipe));
  Type(kIdDestination, wxString::FromUTF8(m_folder / "out.ts"));
  Press(kIdConvert);
  int feed = -1;
  ASSERT_TRUE(RunEventsUntil([&] {
    feed = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    return feed >= 0;
  }));
  fcntl(feed, F_SETFL, 0);
  const sighandler_t previous = signal(SIGPIPE, SIG_IGN);
  EXPECT_TRUE(WriteAll(feed, clip));
  close(feed);
  signal(SIGPIPE, previous);
  RunJobToItsEnd();
  EXPECT_EQ(LogView(), "Conversion OK\n");
  const std::string status = StatusLine().ToStdString();
  EXPECT_TRUE(std::regex_match(status, std::regex(R"(00:00:0[12]\.\d\d)"))) << status;
}

// The line that ends a failed job names its log, here in a deep folder; the view wraps it, so
// its beginning and its end are both in sight.
TEST_F(NorvaneDlgTest, FailureLineIsShownWhole) {
  m_dialog->Show();
  ASSERT_TRUE(RunEventsUntil([this] { return m_dialog->IsShownOnScreen(); }));
  const std::string deep = m_folder / std::string(120, 'd');
  std::filesystem::create_directory(deep);
  Type(kIdSource, wxString::FromUTF8(deep + "/nothing.mp4"));
  Type(kIdDestination, wxString::FromUTF8(deep + "/out.ts"));
  Press(kIdConvert);
  RunJobToItsEnd();
  const wxString text = LogView();
  ASSERT_TRUE(text.EndsWith(".log\n")) << text;
  wxTextCtrl* view = Get<wxTextCtrl>(kIdLogView);
  const long first = static_cast<long>(text.rfind("Conversion failed"));
  const long last = view->GetLastPosition() - 2;
  wxPoint start;
  wxPoint end;
  ASSERT_TRUE(RunEventsUntil([&] {
    start = view->PositionToCoords(first);
    end = view->PositionToCoords(last);
    return start != wxDefaultPosition && end != wxDefaultPosition;
  }));
  EXPECT_GE(start.x, 0);
  EXPECT_LT(end.x, view->GetClientSize().GetWidth());
  EXPECT_GT(end.y, start.y);
}

}  // namespace
