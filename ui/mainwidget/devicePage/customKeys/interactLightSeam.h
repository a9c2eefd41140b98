// Hands a pressed key's matrix position to the device library's interactive-light renderer.
#pragma once

void sendInteractiveKeyPosition(int row, int column);
