// Sets KORVAN_THREADS (the extraction threads' cap) for as long as the object lives.
#pragma once

#include <cstdlib>
#include <string>

namespace korvan::test {

class ThreadSetting
{
public:
    explicit ThreadSetting(const std::string& value) { set(value.c_str()); }
    ~ThreadSetting() { set(nullptr); }
    ThreadSetting(const ThreadSetting&) = delete;
    ThreadSetting& operator=(const ThreadSetting&) = delete;

    static void set(const char* value)
    {
#ifdef _WIN32
        _putenv_s("KORVAN_THREADS", value ? value : "");
#else
        if (value)
            ::setenv("KORVAN_THREADS", value, 1);
        else
            ::unsetenv("KORVAN_THREADS");
#endif
    }
};

} // namespace korvan::test
