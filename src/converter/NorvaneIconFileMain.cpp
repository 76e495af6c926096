// Writes the converter's icon, drawn by the program's own code, into a Windows .ico file, for
// the Windows build's resources: norvane-icon-file OUT.ico
#include <wx/init.h>

#include "converter/NorvaneIcon.h"
#include "platform/IcoFileTool.h"

int main(int argc, char** argv) {
  wxInitializer toolkit;
  std::vector<IconPicture> pictures;
  // The sizes Windows asks for: menus and title bars, the task bar, the file manager's views.
  for (const int side : {16, 24, 32, 48, 64, 256}) {
    const wxImage image = DrawNorvaneIcon(side);
    pictures.push_back(IconPictureOf(side, image.GetData(), image.GetAlpha()));
  }
  return WriteIcoFileFromTool(argc, argv, pictures);
}
