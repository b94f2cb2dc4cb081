<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">
<meta name="generator" content="DUVA Baseball">
<link rel="stylesheet" type="text/css" href="../styles.css">
