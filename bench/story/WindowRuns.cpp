/*
 * Measures the game against a plain SDL program by launching both as child processes and reading
 * what they print. A frame file written offscreen by writeFrameFile is handed to the plain
 * program, so it has the game's own picture list and quads to draw. Both measurements then follow
 * one path: a Child starts a program, firstFrameMs waits for its "steps:" line, and finish()
 * drains the output and reaps the process. Start-up figures come from the times in that line, idle
 * figures from two CPU readings around a timed window. Within a round or run the two programs take
 * turns and never overlap, so neither loads the machine while the other is measured.
 */
#include "bench/story/WindowRuns.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

#include "bench/FrameTimer.h"
#include "bench/story/BareFrame.h"
#include "bench/story/StoryGame.h"
#include "engine/director/Director.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/pictures/TextureCache.h"
#include "engine/scene/Scene.h"
#include "levels/Levels.h"
#include "shell/Screens.h"

namespace bench {

namespace {

namespace fs = std::filesystem;
using engine::Director;

// Steady time never jumps with the wall clock. Deadlines, the launch time and the times printed by
// the children are all compared on this scale, so a child has to report its steps from the same
// clock.
long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A child process whose standard output and error come back through one pipe, line by line.
class Child {
public:
    // Forks and execs `program` with `args`, adding `env` over the inherited environment. If the
    // pipe cannot be made, no process starts and pid_ and fd_ both stay -1.
    Child(const std::string& program, const std::vector<std::string>& args,
          const std::map<std::string, std::string>& env) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        std::vector<std::string> all = {program};
        all.insert(all.end(), args.begin(), args.end());
        // Taken before fork so that creating and loading the process count towards its start-up
        // time.
        startNs_ = nowNs();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(pipeFds[1], 1);
            dup2(pipeFds[1], 2);
            close(pipeFds[0]);
            close(pipeFds[1]);
            for (const auto& [key, value] : env) setenv(key.c_str(), value.c_str(), 1);
            std::vector<char*> argv;
            for (std::string& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            // Reached only if execv failed. _exit skips the exit handlers and stdio buffers copied
            // from the parent, which would otherwise run or be flushed twice.
            _exit(127);
        }
        // The parent must drop its copy of the write end, or read() would never report end of file
        // after the child exits.
        close(pipeFds[1]);
        fd_ = pipeFds[0];
    }
    // Leaves no process running and no zombie when finish() was not called. The pid_ > 0 test
    // matters because kill() with -1 would signal every process it may reach.
    ~Child() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }

    long long startNs() const { return startNs_; }

    // The next line that starts with `prefix`, waiting at most until `deadlineNs`; "" if none came.
    std::string waitForLine(const std::string& prefix, long long deadlineNs) {
        for (;;) {
            // Complete lines already buffered are looked at before the deadline, so one that has
            // arrived is returned even if time is up. Lines passed over are used up for later
            // calls but stay in lines_.
            for (size_t nl; (nl = buffer_.find('\n')) != std::string::npos;) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                lines_.push_back(line);
                if (line.rfind(prefix, 0) == 0) return line;
            }
            long long left = deadlineNs - nowNs();
            if (left <= 0 || fd_ < 0) return "";
            pollfd p{fd_, POLLIN, 0};
            // The added 1 rounds up to whole milliseconds: 2,500,000 ns left gives a 3 ms wait,
            // and under 1 ms left still waits instead of spinning with a timeout of 0. A timeout
            // or an interrupted poll goes round again to recheck the deadline.
            if (poll(&p, 1, int(left / 1000000) + 1) <= 0) continue;
            char buf[4096];
            ssize_t n = read(fd_, buf, sizeof buf);
            if (n <= 0) {
                close(fd_);
                // Marks the end of output, so the next pass returns "" at once instead of waiting
                // for the deadline. A last piece without a newline stays in buffer_ and never
                // becomes a line.
                fd_ = -1;
                continue;
            }
            buffer_.append(buf, size_t(n));
        }
    }

    // CPU seconds (user and system, every thread) the process has used so far.
    double cpuSeconds() const {
        // Has to be read before finish() reaps the process, as its /proc entry is gone afterwards
        // and the result would be 0.
        std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The name in parentheses may itself hold spaces or brackets, so fields are counted from
        // the last ')'.
        size_t close = text.rfind(')');
        if (close == std::string::npos) return 0;
        // After the name: state, then fields 4.. ; utime and stime are fields 14 and 15.
        std::istringstream rest(text.substr(close + 2));
        std::string field;
        double utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14) utime = std::atof(field.c_str());
            if (i == 15) stime = std::atof(field.c_str());
        }
        // The kernel counts in clock ticks: at 100 ticks a second, 200 user and 50 system ticks
        // give 2.5 s.
        return (utime + stime) / double(sysconf(_SC_CLK_TCK));
    }

    // Waits for the end (killing it after `timeoutSec`); its exit status.
    int finish(double timeoutSec) {
        long long deadline = nowNs() + (long long)(timeoutSec * 1e9);
        // No output is expected to start with \x01, so this wait simply collects lines until the
        // pipe closes or time runs out. Reading on also keeps the child from blocking on a full
        // pipe.
        while (waitForLine("\x01", deadline) == "" && fd_ >= 0 && nowNs() < deadline) {
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        reaped_ = true;
        // This is the encoded status from waitpid, to be taken apart with WIFEXITED and
        // WEXITSTATUS.
        return status;
    }

    // Each complete line read so far, whether or not a wait matched it; after finish() this
    // includes the output printed at exit.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    bool reaped_ = false;
    long long startNs_ = 0;
    std::string buffer_;
    std::vector<std::string> lines_;
};

// Mesa has used both cache variable names, so both point to the same folder.
std::map<std::string, std::string> windowEnv(const std::string& cacheDir) {
    return {{"SDL_AUDIODRIVER", "dummy"},
            {"MESA_SHADER_CACHE_DIR", cacheDir},
            {"MESA_GLSL_CACHE_DIR", cacheDir},
            {"WEDDING_FRAME_STATS", "1"}};
}

std::vector<std::string> gameArgs(const std::string& dataDir, double seconds, int level) {
    std::vector<std::string> a = {"--data-dir", dataDir, "--seconds", std::to_string(seconds)};
    if (level > 0) a.insert(a.end(), {"--level", std::to_string(level)});
    return a;
}

// Milliseconds from starting `child` to the end of its start-up: its line "steps: NAME NS ...",
// whose last step is its first frame presented; -1 if it never came. `steps` gets each step's time
// from the start of the process, in the order given.
double firstFrameMs(Child& child, std::vector<std::pair<std::string, double>>* steps = nullptr) {
    std::istringstream words(child.waitForLine("steps:", nowNs() + 20'000'000'000LL));
    std::string word, name;
    words >> word;
    double last = -1;
    // Reads pairs of name and time: a launch at 1,000,000,000 ns and a step at 1,250,000,000 ns
    // give 250 ms. With no line the loop never runs and `last` stays -1.
    for (long long ns; words >> name >> ns;) {
        last = (ns - child.startNs()) / 1e6;
        if (steps) steps->emplace_back(name, last);
    }
    return last;
}

}  // namespace

int writeFrameFile(const std::string& assetRoot, const std::string& dataDir, const std::string& screen,
                   double atSec, const std::string& path) {
    auto display = engine::Display::createOffscreen(960, 640);
    if (!display) return 0;
    int pictures = 0;
    {
        engine::Renderer renderer(*display);
        launchGame(assetRoot, dataDir);
        Director& director = Director::instance();
        // A name missing from the level table, such as "MainMenu", keeps the scene that launchGame
        // started.
        if (const LevelEntry* level = levels::byScene(screen)) {
            director.replaceScene(screens::level(level->number));
            director.stepFrame();
        }
        // Adding 0.5 rounds to the nearest step, so a quotient just under a whole number does not
        // lose one: 1.5 s at 1/30 s a step is 45 steps.
        for (int i = 0; i < int(atSec / director.animationInterval() + 0.5); ++i) director.stepFrame();
        renderer.draw();
        BareFrame frame;
        captureFrame(renderer, frame);
        std::map<SDL_Texture*, int> index;
        std::vector<std::string> paths;
        // Numbers the textures this renderer has uploaded, in the order their paths are written.
        // Textures without a path have no file to name and are left out, along with the quads that
        // use them.
        director.textureCache().forEach([&](engine::Texture* t) {
            if (t->gpuOwner() == &renderer && t->gpuHandle() && !t->path().empty()) {
                index[static_cast<SDL_Texture*>(t->gpuHandle())] = int(paths.size());
                paths.push_back(t->path());
            }
        });
        std::ofstream out(path);
        out << "pictures " << paths.size() << "\n";
        for (const std::string& p : paths) out << p << "\n";
        size_t quads = 0;
        // The count goes ahead of the quads, so this test must stay the same as the skip in the
        // loop below.
        for (const BareSprite& s : frame) quads += s.texture && index.count(s.texture);
        out << "quads " << quads << "\n";
        for (const BareSprite& s : frame) {
            if (!s.texture || !index.count(s.texture)) continue;
            out << index[s.texture] << " " << (s.blend == renderer.blendModes().additive ? 1 : 0);
            const engine::AffineTransform& m = s.world;
            auto corner = [&](float x, float y, float u, float v) {
                // Applies the sprite's transform, then flips y to run downwards on the 640-high
                // surface: a world y of 600 is written as 40.
                out << " " << m.a * x + m.c * y + m.tx << " " << 640 - (m.b * x + m.d * y + m.ty) << " " << u << " "
                    << v;
            };
            // The y1 corners come first and take v0, because v runs against the world's y. The
            // reader depends on this order of corners.
            corner(s.x0, s.y1, s.u0, s.v0);
            corner(s.x1, s.y1, s.u1, s.v0);
            corner(s.x0, s.y0, s.u0, s.v1);
            corner(s.x1, s.y0, s.u1, s.v1);
            out << " " << int(s.color.r) << " " << int(s.color.g) << " " << int(s.color.b) << " " << int(s.color.a)
                << "\n";
        }
        pictures = int(paths.size());
        // Done inside the block, while the renderer that owns the uploaded textures still exists.
        director.reset();
    }
    return pictures;
}

StartUp measureStartUp(const std::string& scratch, const std::string& frameFile, const std::string& music,
                       bool warmCache, int runs) {
    StartUp out;
    const std::string tag = warmCache ? "warm" : "cold";
    for (int run = warmCache ? -1 : 0; run < runs; ++run) {  // run -1 warms the cache
        // Warm: the same folders every time; cold: new ones for each launch.
        fs::path dir = fs::path(scratch) / (tag + (warmCache ? std::string() : std::to_string(run)));
        // Separate caches keep one program from warming the shaders of the other.
        std::string gameCache = (dir / "cache-game").string(), bareCache = (dir / "cache-bare").string();
        std::string data = (dir / "data").string();
        fs::create_directories(gameCache);
        fs::create_directories(bareCache);
        double game, bare;
        std::vector<std::pair<std::string, double>> gameSteps, bareSteps;
        {
            Child child(WEDDING_BINARY, gameArgs(data, 0.5, 0), windowEnv(gameCache));
            gameSteps.clear();
            game = firstFrameMs(child, &gameSteps);
            child.finish(10);
        }
        {
            Child child(BARE_SDL_BINARY, {"startup", frameFile, music}, windowEnv(bareCache));
            bareSteps.clear();
            bare = firstFrameMs(child, &bareSteps);
            child.finish(10);
        }
        // Drops the warming launch, and the whole pair if either side gave no first frame, so
        // gameMs[i] and bareMs[i] belong to the same run. The lists may therefore be shorter than
        // `runs`.
        if (run < 0 || game < 0 || bare < 0) continue;
        out.gameMs.push_back(game);
        out.bareMs.push_back(bare);
        for (auto& [name, ms] : gameSteps) out.gameSteps[name].push_back(ms);
        for (auto& [name, ms] : bareSteps) out.bareSteps[name].push_back(ms);
    }
    return out;
}

IdleCpu measureIdle(const std::string& scratch, const std::string& frameFile, const std::string& music, int level,
                    double seconds, int rounds) {
    IdleCpu out;
    out.seconds = seconds;
    // The 2 s on top leave the process time to be still running at the second CPU reading; a 10 s
    // window asks for 15 s.
    const double settle = 3, runFor = settle + seconds + 2;
    std::string cache = scratch + "/cache-idle";
    fs::create_directories(cache);
    std::string data = scratch + "/data-idle-" + std::to_string(level);
    // Over the window: CPU seconds used between `settle` and `settle + seconds` after the first frame.
    auto sample = [&](Child& child) -> double {
        if (firstFrameMs(child) < 0) return -1;
        long long first = nowNs();
        // Used as a sleep that goes on emptying the child's pipe.
        child.waitForLine("\x01", first + (long long)(settle * 1e9));
        double cpu0 = child.cpuSeconds();
        long long t0 = nowNs();
        child.waitForLine("\x01", t0 + (long long)(seconds * 1e9));
        double cpu1 = child.cpuSeconds();
        double wall = (nowNs() - t0) / 1e9;
        // Divides by the time really passed, since the wait may overrun: 0.5 CPU seconds over 10 s
        // is 5 percent. Several busy threads can take it above 100.
        return 100 * (cpu1 - cpu0) / wall;
    };
    // Turns of the game then the bare loop: on a shared machine one window of each swings by
    // more than the goal's margin as the load on the other cores comes and goes.
    std::vector<double> game, bare, presents;
    for (int round = 0; round < std::max(1, rounds); ++round) {
        double presentsPerSec = 0;
        {
            Child child(WEDDING_BINARY, gameArgs(data, runFor, level), windowEnv(cache));
            game.push_back(sample(child));
            child.finish(runFor + 10);
            long long stepped = 0, presented = 0;
            // Searched only after finish(), which has collected the remaining output.
            for (const std::string& line : child.lines())
                if (std::sscanf(line.c_str(), "frames: %lld stepped passes, %lld presented", &stepped, &presented) == 2)
                    break;
            // An average over the whole requested run, not just the CPU window: 450 frames in 15 s
            // is 30 a second.
            presentsPerSec = presented / runFor;
            presents.push_back(presentsPerSec);
        }
        {
            // Runs second because it needs the rate the game reached in this same round.
            Child child(BARE_SDL_BINARY, {"idle", frameFile, music, std::to_string(runFor), std::to_string(presentsPerSec)},
                        windowEnv(cache));
            bare.push_back(sample(child));
            child.finish(runFor + 10);
        }
    }
    // Medians keep one disturbed round from shifting the result as it would a mean.
    out.gameCpuPercent = medianOf(game);
    out.bareCpuPercent = medianOf(bare);
    out.gamePresentsPerSec = medianOf(presents);
    out.rounds = int(game.size());
    return out;
}

}  // namespace bench
