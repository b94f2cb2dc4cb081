<?php
// Run once in the browser after an upload: unpacks reports.tar.gz next to
// this script, loads every page record file (reports_1.txt, reports_2.txt,
// ...: code TAB name TAB page, one page a line) into the report table and
// leaves the pictures and other files in their folders.
require __DIR__ . '/dbconfig.php';

header('Content-Type: text/plain; charset=utf-8');
$archive = __DIR__ . '/reports.tar.gz';
if (!is_file($archive)) {
    exit("reports.tar.gz was not found next to this script.\n");
}

$work = __DIR__ . '/unpack_' . bin2hex(random_bytes(6));
mkdir($work, 0750);
$tar = new PharData($archive);
$tar->extractTo($work, null, true);

$db = reports_db();
$table = '`' . str_replace('`', '', $db_table_name) . '`';
$db->query("CREATE TABLE IF NOT EXISTS $table (code CHAR(1) NOT NULL, name VARCHAR(200) NOT NULL, " .
           "text MEDIUMTEXT NOT NULL, PRIMARY KEY (code, name)) DEFAULT CHARSET=utf8mb4");
$insert = $db->prepare("REPLACE INTO $table (code, name, text) VALUES (?, ?, ?)");

$pages = 0;
for ($n = 1; is_file("$work/reports_$n.txt"); ++$n) {
    foreach (new SplFileObject("$work/reports_$n.txt") as $line) {
        $fields = explode("\t", rtrim($line, "\n"), 3);
        if (count($fields) !== 3) {
            continue;
        }
        $insert->bind_param('sss', $fields[0], $fields[1], $fields[2]);
        $insert->execute();
        ++$pages;
    }
    unlink("$work/reports_$n.txt");
}

// What is left are plain files below the report folders; names with ".."
// never leave this folder.
$files = 0;
$walk = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($work, FilesystemIterator::SKIP_DOTS));
foreach ($walk as $file) {
    $relative = substr($file->getPathname(), strlen($work) + 1);
    if (strpos($relative, '..') !== false || !$file->isFile()) {
        continue;
    }
    $target = __DIR__ . '/' . $relative;
    if (!is_dir(dirname($target))) {
        mkdir(dirname($target), 0755, true);
    }
    rename($file->getPathname(), $target);
    ++$files;
}
$left = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($work, FilesystemIterator::SKIP_DOTS),
                                      RecursiveIteratorIterator::CHILD_FIRST);
foreach ($left as $entry) {
    $entry->isDir() && !$entry->isLink() ? rmdir($entry->getPathname()) : unlink($entry->getPathname());
}
rmdir($work);
echo "Loaded $pages pages and placed $files files.\n";
