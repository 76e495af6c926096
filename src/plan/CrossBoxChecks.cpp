/*
 * Finds conflicts between the boxes of one headend. CheckAcrossBoxes runs three passes over the
 * same box list, each appending to one findings vector: RF frequencies and overlaps, then service
 * ids and LCNs, then TS ids. The id passes group boxes in ordered maps keyed by original network
 * id, network id and value. AddGroupFindings reports each group that spans two or more boxes. A
 * final stable partition moves the errors to the front and keeps each level's order.
 */
#include "plan/CrossBoxChecks.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "link/ModelTable.h"
#include "plan/ChannelCapacity.h"
#include "plan/ChannelNumbers.h"

namespace {

std::string FrequencyText(int32_t frequencyKHz) {
  const auto channel = ChannelOfFrequency(frequencyKHz);
  // Inside a band this gives e.g. "482000 kHz (E22 +0 kHz)"; outside both bands the channel part
  // is left off.
  return std::to_string(frequencyKHz) + " kHz" +
         (channel ? " (" + ChannelText(*channel) + ")" : "");
}

std::string NetworkText(const DeviceConfig& config) {
  return "original network " + std::to_string(config.OriginalNetworkId) + ", network " +
         std::to_string(config.NetworkId);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    // Comma-separated, with no separator before the first name.
    text += (text.empty() ? "" : ", ") + name;
  }
  return text;
}

bool IsRf(const BoxRecord& box) {
  return box.config.Mode != kOutputIp;
}

// Boxes by a value they hold; a group of more than one box is a finding.
using NetworkKey = std::tuple<int32_t, int32_t, int32_t>;  // ONID, NID, value

struct Group {
  // Any box of the group will do: all share the key's network ids, so its NetworkText is the
  // group's.
  const DeviceConfig* example = nullptr;
  std::vector<std::string> members;
  // Box indexes, ascending because each pass adds them in box order.
  std::vector<size_t> boxes;
};

void AddGroupFindings(const std::map<NetworkKey, Group>& groups, PlanLevel level,
                      const std::string& what, std::vector<CrossBoxFinding>& out) {
  // Map order reports groups by ONID, then NID, then value.
  for (const auto& [key, group] : groups) {
    std::vector<size_t> boxes = group.boxes;
    // The indexes are ascending, so unique drops the repeats left when one box's two programs
    // share a value.
    boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());
    if (boxes.size() < 2) {
      continue;  // within one box: that record's own check
    }
    out.push_back({level, "same " + what + " " + std::to_string(std::get<2>(key)) + " in " +
                              NetworkText(*group.example) + ": " + Joined(group.members)});
  }
}

void CheckFrequencies(const std::vector<BoxRecord>& boxes, std::vector<CrossBoxFinding>& out) {
  std::map<int32_t, std::vector<std::string>> byFrequency;
  for (const BoxRecord& box : boxes) {
    if (IsRf(box)) {
      // Only RF boxes are grouped; IP outputs take no part.
      byFrequency[box.config.FrequencyKHz].push_back(box.port);
    }
  }
  for (const auto& [frequency, ports] : byFrequency) {
    // One finding lists every port on that frequency.
    if (ports.size() > 1) {
      out.push_back(
          {PlanLevel::kError, "same frequency " + FrequencyText(frequency) + ": " + Joined(ports)});
    }
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const DeviceConfig& a = boxes[i].config;
      const DeviceConfig& b = boxes[j].config;
      const auto widthA = BandwidthKHz(a.Bandwidth);
      const auto widthB = BandwidthKHz(b.Bandwidth);
      // Equal frequencies are skipped here because they were reported above; an unknown bandwidth
      // index on either side skips the pair.
      if (!IsRf(boxes[i]) || !IsRf(boxes[j]) || !widthA || !widthB ||
          a.FrequencyKHz == b.FrequencyKHz) {
        continue;
      }
      const int32_t distance = std::abs(a.FrequencyKHz - b.FrequencyKHz);
      // Example: 482000 and 488000 kHz, both 8 MHz, are 6000 kHz apart, which is less than 8000,
      // so they overlap.
      if (distance < std::max(*widthA, *widthB)) {
        out.push_back({PlanLevel::kError, "overlapping channels, " + std::to_string(distance) +
                                              " kHz apart: " + boxes[i].port + " " +
                                              FrequencyText(a.FrequencyKHz) + " " +
                                              std::to_string(*widthA / 1000) + " MHz, " +
                                              boxes[j].port + " " + FrequencyText(b.FrequencyKHz) +
                                              " " + std::to_string(*widthB / 1000) + " MHz"});
      }
    }
  }
}

void CheckServices(const std::vector<BoxRecord>& boxes, std::vector<CrossBoxFinding>& out) {
  std::map<NetworkKey, Group> byServiceId;
  std::map<NetworkKey, Group> byLcn;
  for (size_t k = 0; k < boxes.size(); ++k) {
    const DeviceConfig& c = boxes[k].config;
    // Only the programs the box's model carries are grouped.
    for (int p = 0; p < ProgramCountOf(boxes[k].modelCode); ++p) {
      const ProgramConfig& program = c.Programs[static_cast<size_t>(p)];
      const std::string member = boxes[k].port + " " + static_cast<char>('A' + p);
      // One loop body serves both maps: each program joins its service id group and its LCN group.
      for (auto [groups, value] :
           {std::pair{&byServiceId, program.ServiceId}, std::pair{&byLcn, program.Lcn}}) {
        Group& group = (*groups)[{c.OriginalNetworkId, c.NetworkId, value}];
        group.example = &c;
        group.members.push_back(member);
        group.boxes.push_back(k);
      }
    }
  }
  AddGroupFindings(byServiceId, PlanLevel::kError, "service id", out);
  AddGroupFindings(byLcn, PlanLevel::kError, "LCN", out);
}

void CheckTsIds(const std::vector<BoxRecord>& boxes, std::vector<CrossBoxFinding>& out) {
  std::map<NetworkKey, Group> byTsId;
  for (size_t k = 0; k < boxes.size(); ++k) {
    const DeviceConfig& c = boxes[k].config;
    // One entry per box, so a group's boxes are already distinct.
    Group& group = byTsId[{c.OriginalNetworkId, c.NetworkId, c.TsId}];
    group.example = &c;
    group.members.push_back(boxes[k].port);
    group.boxes.push_back(k);
  }
  AddGroupFindings(byTsId, PlanLevel::kWarning, "TS id", out);
}

}  // namespace

std::vector<CrossBoxFinding> CheckAcrossBoxes(const std::vector<BoxRecord>& boxes) {
  std::vector<CrossBoxFinding> found;
  CheckFrequencies(boxes, found);
  CheckServices(boxes, found);
  CheckTsIds(boxes, found);
  // Errors move ahead of warnings; within each level the passes' order stays.
  std::stable_partition(found.begin(), found.end(),
                        [](const CrossBoxFinding& f) { return f.level == PlanLevel::kError; });
  return found;
}
