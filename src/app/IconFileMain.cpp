// Writes the configurator's icon, drawn by the program's own code, into a Windows .ico file,
// for the Windows build's resources: velmora-icon-file OUT.ico
#include <wx/image.h>
#include <wx/init.h>

#include "app/ProgramIcon.h"
#include "platform/IcoFileTool.h"

int main(int argc, char** argv) {
  wxInitializer toolkit;
  std::vector<IconPicture> pictures;
  // The sizes Windows asks for: menus and title bars, the task bar, the file manager's views.
  for (const int side : {16, 24, 32, 48, 64, 256}) {
    const wxImage image = DrawProgramIcon(side).ConvertToImage();
    pictures.push_back(IconPictureOf(side, image.GetData(), image.GetAlpha()));
  }
  return WriteIcoFileFromTool(argc, argv, pictures);
}
