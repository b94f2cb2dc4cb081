<?php
// Serves one report page from the league's report table.
require __DIR__ . '/dbconfig.php';

$codes = ['leagues' => 'b', 'teams' => 'c', 'players' => 'd', 'box_scores' => 'e',
          'game_logs' => 'f', 'coaches' => 'g', 'history' => 'h'];
$folder = isset($_GET['folder']) ? $_GET['folder'] : 'leagues';
$page = isset($_GET['page']) ? $_GET['page'] : 'index';
if (!isset($codes[$folder]) || !preg_match('/^[A-Za-z0-9_.-]{1,200}$/', $page)) {
    http_response_code(404);
    exit('No such report.');
}

$db = reports_db();
$table = '`' . str_replace('`', '', $db_table_name) . '`';
$query = $db->prepare("SELECT text FROM $table WHERE code = ? AND name = ?");
$query->bind_param('ss', $codes[$folder], $page);
$query->execute();
$query->bind_result($text);
if (!$query->fetch()) {
    http_response_code(404);
    exit('No such report.');
}
header('Content-Type: text/html; charset=utf-8');
echo $text;
