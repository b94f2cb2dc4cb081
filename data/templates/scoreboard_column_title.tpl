<th>[%TITLE]</th>
