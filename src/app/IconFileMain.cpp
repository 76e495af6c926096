// Writes the configurator's icon, drawn by the program's own code, into a Windows .ico file,
// for the Windows build's resources: velmora-icon-file OUT.ico
#include <wx/image.h>
#include <wx/init.h>

#include <fstream>
#include <iostream>

#include "app/IcoFile.h"
#include "app/ProgramIcon.h"

namespace {

IconPicture PictureOf(const wxImage& image) {
  IconPicture picture;
  picture.side = image.GetWidth();
  const size_t count = static_cast<size_t>(picture.side) * picture.side;
  picture.rgba.reserve(count * 4);
  for (size_t i = 0; i < count; ++i) {
    picture.rgba.insert(
        picture.rgba.end(),
        {image.GetData()[i * 3], image.GetData()[i * 3 + 1], image.GetData()[i * 3 + 2],
         image.HasAlpha() ? image.GetAlpha()[i] : uint8_t{255}});
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velmora-icon-file OUT.ico\n";
    return 2;
  }
  wxInitializer toolkit;
  if (!toolkit.IsOk()) {
    std::cerr << "velmora-icon-file: the toolkit did not start\n";
    return 1;
  }
  std::vector<IconPicture> pictures;
  // The sizes Windows asks for: menus and title bars, the task bar, large and extra large
  // views in the file manager.
  for (const int side : {16, 24, 32, 48, 64, 256}) {
    pictures.push_back(PictureOf(DrawProgramIcon(side).ConvertToImage()));
  }
  const std::vector<uint8_t> bytes = IcoFileBytes(pictures);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << "velmora-icon-file: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
