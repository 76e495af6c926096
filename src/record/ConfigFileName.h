#pragma once

#include <cstdint>
#include <string>

// Configuration files hold a record in the layout of the model they were saved from:
// ".vqc" for model 121, ".itc" for every other model.
std::string ConfigFileExtension(uint8_t modelCode);

// Appends the model's extension unless the file name's only dot is that of the right
// extension (compared without case). A second dot in the name gets the extension appended:
// files saved in the field were named by this rule. Dots in folder names do not count.
std::string CompleteConfigFileName(const std::string& path, uint8_t modelCode);
