/*
 * Takes both lists afresh at each call; a returned value is a snapshot.
 */
#include "view/popups/processing/processing_devices.h"

#include "compute/device_list.h"

ProcessingDevices ProcessingDevices::ofMachine() {
    return {cudaDeviceIndices(), enabledGpuDevices()};
}
