// A write past the file-size limit fails with its error once the programs'
// start-up has set SIGXFSZ aside, instead of ending the process.
#include "platform/file_size_signal.h"

#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Exit code of a child that writes 8 KiB under a 4 KiB limit: 0 when the
// write failed with EFBIG, 1 when it did not fail.
int WritePastLimitInChild(const std::string &fileName, bool ignoreSignal)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (ignoreSignal)
            platform::IgnoreFileSizeSignal();
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::vector<char> bytes(8192, 'x');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0)
                ::_exit(errno == EFBIG ? 0 : 2);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace

TEST(FileSizeSignal, AWritePastTheLimitFailsInsteadOfEndingTheProgram)
{
    QTemporaryDir folder;
    const std::string file = (folder.path() + "/big.bin").toStdString();
    EXPECT_EQ(WritePastLimitInChild(file, false), -SIGXFSZ);
    EXPECT_EQ(WritePastLimitInChild(file, true), 0);
}
