#pragma once
// While one of these lives, the ALSA library keeps its error messages to itself. SDL's ALSA
// driver opens the sound device through that library, which on a machine without a sound card
// prints a line to standard error for every step of its configuration that failed; the window
// front end says once that it runs without sound instead. Nothing happens where SDL has not
// loaded the library.

namespace platform {

class QuietAlsaErrors {
  public:
    QuietAlsaErrors();
    ~QuietAlsaErrors();
    QuietAlsaErrors(const QuietAlsaErrors&) = delete;
    QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;

  private:
    void* library_ = nullptr;
    // The library's snd_lib_error_set_handler; a null handler restores its own.
    using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    SetErrorHandler setErrorHandler_ = nullptr;
};

}  // namespace platform
