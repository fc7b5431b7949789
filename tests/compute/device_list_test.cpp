/*
 * Checks the list of GPU devices, first as the machine gives it and then with three made-up cards
 * in its place.
 */
#include "compute/device_list.h"
#include "core/settings/application_settings.h"

#include <gtest/gtest.h>

TEST(DeviceList, EveryMachineHasADevice) {
    ASSERT_FALSE(enabledGpuDevices().empty());
    EXPECT_GT(cudaDeviceInfo(0).totalGlobalMemory, 0u);
    EXPECT_EQ(cudaDeviceKey(0).size(), 8);
}

TEST(DeviceList, LikeCardsAreToldApartByTheirSlot) {
    const ScopedDeviceList cards({{.name = "Card", .totalGlobalMemory = 800, .pciBus = 1},
                                  {.name = "Card", .totalGlobalMemory = 800, .pciBus = 2},
                                  {.name = "Small", .totalGlobalMemory = 200}});
    // Switching off card 0 must leave its twin on bus 2 enabled. The unknown index 9 does not
    // count towards the minimum.
    ApplicationSettings::instance().gpus[cudaDeviceKey(0)].enabled = false;
    EXPECT_EQ(enabledGpuDevices(), (std::vector{1, 2}));
    EXPECT_EQ(cudaMinimumDeviceMemory({1, 2, 9}), 200u);
    EXPECT_EQ(cudaMinimumDeviceMemory({}), UINT64_MAX);
}
