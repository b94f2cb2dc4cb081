<meta name="generator" content="DUVA Baseball">
<link rel="stylesheet" type="text/css" href="../styles.css">
