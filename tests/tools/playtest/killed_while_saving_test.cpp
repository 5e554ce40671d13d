#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

// The game is killed at random moments while it saves, each just before a write, sync, rename or removal of a file,
// and started again on the same save. It runs as playtest does: the real boot scene, frame loop, device and save
// files, without a window, which the test machines do not have.

namespace kelvarra {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr int kKills = 200;
constexpr int kRounds = 4;
constexpr int kLevelEvery = 2;

/// What each line that the script prints is.
enum class Value { Gems, Adapts, Experience, Started };

struct Script {
    std::string text;
    std::vector<Value> printed;

    void Add(const std::string& line) { text += line + '\n'; }
    void Print(const char* probe, Value value) {
        Add(fmt::format("print {}", probe));
        printed.push_back(value);
    }
};

/// First shows what the last run stored and that the game started without a word about its save, then saves: gems one
/// at a time, coins, and completed levels, which store rows, pay out and upload to the cloud.
Script SavingScript() {
    Script script;
    for (const char* line : {"set FIRST_LOAD 1", "set SHOWN_TUTORIAL 1", "set CLOUD_SIGNED_IN 1", "own pip 1"}) {
        script.Add(line);
    }
    script.Print("currency.Gem", Value::Gems);
    script.Print("currency.Adapt", Value::Adapts);
    script.Print("experience", Value::Experience);
    script.Add("until scene == Home within 5");
    script.Add("wait 1");
    script.Add("expect active.SaveNotification == 0");
    script.Print("scene", Value::Started);
    for (int round = 1; round <= kRounds; ++round) {
        script.Add("give Gem 1");
        script.Print("currency.Gem", Value::Gems);
        script.Add("give Adapt 5");
        script.Print("currency.Adapt", Value::Adapts);
        if (round % kLevelEvery != 0) continue;
        for (const char* line :
             {"open \"Sponge Garden\"", "wait 1", "earn 10", "call \"Goal area\" GoalArea.SetGoalCompleted true",
              "until \"tappable.Highscore Panel/Home\" == true within 30"}) {
            script.Add(line);
        }
        script.Print("experience", Value::Experience);
        script.Add("tap \"Highscore Panel/Home\"");
        script.Add("until scene == Home within 5");
        script.Print("currency.Adapt", Value::Adapts);
    }
    return script;
}

/// A filter that stops the game for its tracer just before each system call that writes to a file, syncs, renames or
/// removes one: the steps that saving is made of. Writes to the game's output and log go through.
std::vector<sock_filter> SavingSteps() {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const int call : {SYS_write, SYS_writev}) {
        filter.insert(filter.end(), {
                                        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 5),
                                        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
                                        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDOUT_FILENO, 2, 0),
                                        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDERR_FILENO, 1, 0),
                                        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE),
                                        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
                                    });
    }
    for (const int call : {SYS_pwrite64, SYS_pwritev, SYS_fsync, SYS_fdatasync, SYS_ftruncate, SYS_rename, SYS_renameat,
                           SYS_renameat2, SYS_unlink, SYS_unlinkat}) {
        filter.insert(filter.end(), {
                                        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 1),
                                        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE),
                                    });
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return filter;
}

/// One run of the game under a tracer that can kill it just before any step of saving.
class Game {
public:
    Game(const fs::path& saves, const fs::path& script, const fs::path& log) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("no pipe");
        const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "playtest").string();
        const std::string folder = saves.string();
        const std::string cloud = (saves / "cloud").string();
        const char* arguments[] = {program.c_str(), "--save-dir",   folder.c_str(), "--cloud-dir",
                                   cloud.c_str(),   script.c_str(), nullptr};
        std::vector<sock_filter> filter = SavingSteps();
        const sock_fprog steps{static_cast<unsigned short>(filter.size()), filter.data()};
        // The leak checker cannot work under a tracer; the other tests look for leaks.
        const char* options = std::getenv("ASAN_OPTIONS");
        std::string noLeakCheck =
            fmt::format("ASAN_OPTIONS={}{}detect_leaks=0", options ? options : "", options ? ":" : "");
        pid_ = fork();
        if (pid_ == 0) {
            putenv(noLeakCheck.data());
            const int errors = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (dup2(out[1], STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0) _exit(127);
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
                prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &steps) != 0) {
                perror("this machine does not let the test trace the game");
                _exit(127);
            }
            execv(program.c_str(), const_cast<char* const*>(arguments));
            perror(program.c_str());
            _exit(127);
        }
        close(out[1]);
        out_ = out[0];
        int status = 0;
        // A traced program stops as it starts.
        if (pid_ < 0 || waitpid(pid_, &status, 0) != pid_ || !WIFSTOPPED(status)) {
            throw std::runtime_error("cannot start " + program + ": " + ReadFile(log));
        }
        ptrace(PTRACE_SETOPTIONS, pid_, nullptr, PTRACE_O_TRACESECCOMP | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL);
    }
    ~Game() { close(out_); }

    /// Lets the game run until it ends or, with `killAt` above 0, kills it as it is about to take that step of saving.
    /// Returns how many steps it took.
    long Run(long killAt = 0) {
        long steps = 0;
        ptrace(PTRACE_CONT, pid_, nullptr, 0);
        // Every thread is traced, since a step that no tracer sees is refused.
        for (int status = 0; const pid_t thread = waitpid(-1, &status, __WALL);) {
            if (thread < 0) break;
            if (WIFEXITED(status) || WIFSIGNALED(status)) {
                if (thread == pid_) status_ = status;
                continue;
            }
            const int event = status >> 16;
            if (event == PTRACE_EVENT_SECCOMP && ++steps == killAt) kill(pid_, SIGKILL);
            // A new thread starts stopped, and the stops for events and for the tracer are not the program's signals.
            const int signal =
                event != 0 || WSTOPSIG(status) == SIGTRAP || WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
            ptrace(PTRACE_CONT, thread, nullptr, signal);
        }
        char buffer[512];
        for (ssize_t size; (size = read(out_, buffer, sizeof buffer)) > 0;) Take({buffer, static_cast<size_t>(size)});
        return steps;
    }

    bool WasKilled() const { return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL; }
    bool EndedWell() const { return WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

    std::vector<std::string> lines;

private:
    void Take(std::string_view text) {
        partial_ += text;
        for (size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1)) {
            lines.push_back(partial_.substr(0, end));
        }
    }

    pid_t pid_ = 0;
    int out_ = -1;
    int status_ = 0;
    std::string partial_;
};

/// The last value of each kind that a run printed: what it had stored by then.
struct Stored {
    std::map<Value, double> values;

    /// Checks what a new run found against what the runs before it stored, and takes in what it went on to store.
    void Follow(const Game& game, const std::vector<Value>& printed, const std::string& context) {
        for (size_t line = 0; line < game.lines.size() && line < printed.size(); ++line) {
            const Value kind = printed[line];
            if (kind == Value::Started) continue;
            const double found = std::stod(game.lines[line]);
            // The first lines are what the game found on starting: every stored value, or one step on from it.
            if (line < 3 && values.contains(kind)) {
                const double old = values[kind];
                EXPECT_GE(found, old) << context;
                if (kind == Value::Gems) EXPECT_LE(found, old + 1) << context;
            }
            values[kind] = found;
        }
    }
};

TEST(KilledWhileSaving, NoStoredValueIsLostAndTheGameStartsAgain) {
    TempFolder temp;
    const fs::path saves = temp.Path() / "saves";
    fs::create_directories(saves / "cloud");
    const Script script = SavingScript();
    WriteFile(temp.Path() / "saving.play", script.text);
    const fs::path log = temp.Path() / "game.log";
    const auto logTail = [&] {
        const std::string text = ReadFile(log);
        return text.substr(text.size() > 2000 ? text.size() - 2000 : 0);
    };

    // A first run to the end counts the steps of saving; the kills fall on any of them.
    Stored stored;
    long steps = 0;
    {
        Game game(saves, temp.Path() / "saving.play", log);
        steps = game.Run();
        ASSERT_TRUE(game.EndedWell()) << logTail();
        ASSERT_EQ(game.lines.size(), script.printed.size()) << logTail();
        stored.Follow(game, script.printed, "first run");
    }

    std::mt19937 random(7);
    std::uniform_int_distribution<long> step(1, steps);
    int started = 0;
    for (int kills = 0, run = 1; kills < kKills; ++run) {
        const std::string context = fmt::format("run {} after {} kills", run, kills);
        Game game(saves, temp.Path() / "saving.play", log);
        game.Run(step(random));
        ASSERT_TRUE(game.WasKilled() || game.EndedWell()) << context << '\n' << logTail();
        kills += game.WasKilled();
        started += game.lines.size() >= 4;
        stored.Follow(game, script.printed, context);
        ASSERT_FALSE(testing::Test::HasFailure()) << logTail();
    }

    // A last run, left alone, checks the last kill and shows that the save still works to the end.
    Game last(saves, temp.Path() / "saving.play", log);
    last.Run();
    EXPECT_TRUE(last.EndedWell()) << logTail();
    EXPECT_EQ(last.lines.size(), script.printed.size()) << logTail();
    stored.Follow(last, script.printed, "last run");
    EXPECT_GT(started, kKills / 4);
    for (const auto& entry : fs::recursive_directory_iterator(saves)) {
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("damaged")));
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("draft")));
    }
}

}  // namespace
}  // namespace kelvarra
