#pragma once

class CXmit;
class StatusStrip;

// The upgrade step of a connection attempt, run once the box has identified itself. Returns
// the number of images written to the box; the box then restarts and the attempt ends. No
// image is ever written yet, so the attempt always goes on to the settings page.
int UpgradeFirmware(CXmit& link, StatusStrip& strip);
