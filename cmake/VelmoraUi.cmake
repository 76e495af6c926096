# The configurator's windows (velmora_ui) and the velmora program; the only part of the
# configurator that links wxWidgets.
