#!/bin/sh
# Installs what is missing, builds wxWidgets for mingw-w64 once (cached outside the clone,
# scripts/build-wx-windows.sh), the Linux tools the Windows build and its tests need into
# build/, and cross-builds the programs and tests with mingw-w64 into build-win/. Last, the
# ffmpeg.exe the setup program ships (cached the same way, scripts/build-ffmpeg-windows.sh)
# goes with its licence texts into build-win/ffmpeg/.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
./scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 xdotool nsis
wx=$(./scripts/build-wx-windows.sh)

# The Linux side: the simulated box, the reference velmora-cli, the port holder and the tool
# that draw the window programs' icon files.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON
fi
cmake --build build -j"$(nproc)" --target velmora-boxsim velmora-cli velmora-hold-port \
  velmora-icon-file norvane-icon-file

cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON -DVELMORA_BUILD_UI=ON \
  -DwxWidgets_CONFIG_EXECUTABLE="$wx/bin/wx-config" -DVELMORA_HOST_TOOLS="$root/build/bin"
cmake --build build-win -j"$(nproc)"

ffmpeg=$(./scripts/build-ffmpeg-windows.sh)
rm -rf build-win/ffmpeg
mkdir -p build-win/ffmpeg
cp -R "$ffmpeg/bin/ffmpeg.exe" "$ffmpeg/licenses" build-win/ffmpeg/
