// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a run, by the numbers a failure reports them with.
#pragma once

namespace vexno::steps {

// Steps 1 to 10 read the inputs and store them.
inline constexpr int kReadH = 1;
inline constexpr int kReadh = 2;
inline constexpr int kReadR = 3;  // below 1 warns, then 1
inline constexpr int kReadf = 4;  // below 1 warns, then 100
inline constexpr int kReadP = 5;  // watts to kilowatts
inline constexpr int kReadm = 6;
inline constexpr int kReadBand = 7;
inline constexpr int kReadBetaStar = 8;
inline constexpr int kReadFStar = 9;
inline constexpr int kReadL = 10;
// Steps 11 to 19, the formulas; the only steps besides 6 and 8 that can fail.
inline constexpr int kRadioHorizon = 11;  // r
inline constexpr int kWavelength = 12;    // lambda
inline constexpr int kHm1 = 13;
inline constexpr int kFieldIntensity = 14;  // Ea
inline constexpr int kBandOverField = 15;   // k = Kb / Ea
inline constexpr int kBeta = 16;
inline constexpr int kFeederFactor = 17;  // A = 10^(-beta L / 10)
inline constexpr int kGain = 18;          // G
inline constexpr int kGainDb = 19;        // GdB
// Steps 20 to 25 make the six result texts and cannot fail.
inline constexpr int kTextR = 20;
inline constexpr int kTextHm1 = 21;
inline constexpr int kTextEa = 22;
inline constexpr int kTextRootHOverH = 23;
inline constexpr int kTextROverR = 24;
inline constexpr int kTextGain = 25;
inline constexpr int kLast = kTextGain;

}  // namespace vexno::steps
