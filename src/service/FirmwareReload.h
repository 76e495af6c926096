#pragma once

// The user's request to write the newest firmware image again, even when it is not newer
// than the box's. The page raises it; the main window's link watch sees it and reconnects;
// the next firmware upgrade consumes it whether or not an image was written. One per
// process, like the link.
void RequestFirmwareReload();
bool FirmwareReloadRequested();
void ClearFirmwareReloadRequest();
