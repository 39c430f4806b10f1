// A program that only stays running (a minute at most): a stand-in game for the checks that
// look for a running game, on systems without a "sleep" to copy.
#include <chrono>
#include <thread>

int main()
{
    std::this_thread::sleep_for(std::chrono::seconds(60));
    return 0;
}
