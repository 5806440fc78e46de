// The missiles that call others: something comes down, or is thrown up, for each of the weapon's rows.
#pragma once

#include "sandbox/match/Shot.h"

namespace brakkon::sandbox {

void callSatellites(Shot& shot, int sequence, Spot impact);
void dropBombs(Shot& shot, int sequence, Spot impact);
void layCarpet(Shot& shot, int sequence, Spot impact);
void bombOnePoint(Shot& shot, int sequence, Spot impact);
void openGates(Shot& shot, int sequence, Spot impact);

void erupt(Shot& shot, int sequence, Spot impact);
void scatterMines(Shot& shot, int sequence, Spot impact);
// Bursts and bounces on, and explodes where it comes down for the last time.
void bounce(Shot& shot, int sequence, Spot impact);

}  // namespace brakkon::sandbox
