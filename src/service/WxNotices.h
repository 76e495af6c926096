#pragma once

#include "link/Notices.h"

class wxMessageDialog;

// The title of every message box: the program's name, so the user knows who is asking.
constexpr const char* kMessageBoxTitle = "Velmora";

// Notices on the desktop: an OK-only message box, a warning box, a Yes/No warning that
// defaults to No, and the bell for a beep (the desktop has no way to set a tone's frequency or
// length). Each box is titled with the program's name; a caption of the caller's own other
// than the name follows it ("Velmora - ERROR").
class WxNotices : public Notices {
 public:
  void MessageBox(const std::string& text, const std::string& caption) override;
  void WarningBox(const std::string& text, const std::string& caption) override;
  bool AskWarningQuestion(const std::string& text, const std::string& caption) override;
  void Beep(int frequencyHz, int durationMs) override;

 protected:
  // Shows the box until the user takes it away; the id of the button that took it away.
  virtual int ShowBox(wxMessageDialog& box);

 private:
  void Box(const std::string& text, const std::string& caption, long style);
};
