// A Status or Result as a test condition: a failure shows its message.
#pragma once

#include "platform/Status.h"

#include <gtest/gtest.h>

namespace korvan::test {

inline ::testing::AssertionResult succeeded(const platform::Status& status)
{
    if (status)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << status.message();
}

template <typename T>::testing::AssertionResult succeeded(const platform::Result<T>& result)
{
    return succeeded(result ? platform::Status() : result.status());
}

} // namespace korvan::test
